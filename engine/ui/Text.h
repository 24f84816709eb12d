#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTypes.h"

#include <string>

namespace engine {

// A text in its rectangle, drawn with DejaVu Sans: lines break at '\n' and, with wordWrap, at
// the rectangle's width; the block is placed by alignment. Text beyond the rectangle is drawn
// anyway (overflow). Its alpha is color.a (times the canvas groups above).
//
// Unlike images, texts do not take the pointer unless raycastTarget is set, so a label never
// hides the button under it.
class Text : public Graphic, public ILayoutElement {
public:
    Text() {
        raycastTarget = false;
        AddUiKind(kText);
    }

    std::string text;
    // Height of a line in canvas units.
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = true;
    // When not clear, a copy of the text in this colour sits a sixteenth of a line down and to
    // the right behind it, so it reads over any picture (a count over an item's icon). Its
    // alpha is multiplied by the text's own.
    Color shadowColor = Colors::clear;

    void SetText(std::string value) { text = std::move(value); }

    // Layout: an estimate from the character count (the same headless and windowed, so layouts
    // do not depend on the font being loaded): 0.55 x fontSize per character, one line high.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0.0f; }
    float minHeight() const override { return 0.0f; }
};

// The names the game's text fields use.
using TextMeshProUGUI = Text;
using TMP_Text = Text;

// A text in the world with no canvas, for labels on objects (prices, counts, gauges): its
// rectangle is in world units around its Transform, drawn through the main camera and hidden
// by whatever stands in front of it. fontSize 10 is one world unit per line, so it reads the
// same as a canvas text at 0.1 scale; it is centred on its rectangle unless aligned otherwise.
// Under a canvas it is an ordinary Text.
class TextMeshPro : public Text {
public:
    TextMeshPro();
    // A label hanging in the air turns to face the screen, readable from every side. One
    // painted on a surface (a dial's caption) lies in its rectangle's plane instead, read from
    // the side its Transform's forward points away from, so it stays on that surface seen
    // from an angle rather than cutting into it.
    bool faceCamera = true;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
