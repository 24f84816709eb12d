#pragma once

#include "game/items/WorldItemObject.h"
#include "engine/core/Component.h"

namespace engine {
class TextMeshPro;
}

namespace game {

// The note lying in the world shows its own text (a bank's code) on its face, so the code is
// read before the note is picked up: the note stores nothing of it.
class NoteWorldItemObject : public engine::Behaviour {
public:
    NoteWorldItemObject() { SetFramePhases(0); }

    engine::Ref<WorldItemObject> worldItemObject;
    engine::Ref<engine::TextMeshPro> noteText;

    // The text shown now ("" before the item holds a note).
    std::string NoteText() const;
    void UpdateText();

    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
