#pragma once

#include "tests/support/SceneFixture.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TouchWidgets.h"

#include <glm/glm.hpp>
#include <string>

namespace testing_support {

// A 1920x1080 screen, touch mode off, no sprites registered, and helpers that build widgets
// the way content code does.
class UiFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::Screen::SetSize(1920, 1080);
        engine::TouchWidget::SetTouchMode(false);
        engine::Sprite::ClearRegistrations();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        engine::Screen::Reset();
        engine::TouchWidget::SetTouchMode(false);
    }

    // A root screen-space canvas; with a scaler unless asked otherwise.
    engine::Canvas* MakeCanvas(const std::string& name = "Canvas", bool scaler = true) {
        engine::GameObject* go = Make(name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        if (scaler) go->AddComponent<engine::CanvasScaler>();
        engine::Canvas::ForceUpdateCanvases();
        return canvas;
    }

    engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, glm::vec2 anchorMin,
                                    glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 sizeDelta,
                                    glm::vec2 anchoredPosition) {
        engine::GameObject* go = Make(name, parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }

    // A centred fixed-size widget with an image (a raycast target), at a canvas-space offset.
    engine::Image* MakeImage(const std::string& name, engine::Transform* parent, glm::vec2 size,
                             glm::vec2 position = {0.0f, 0.0f}) {
        auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
        return rt->gameObject()->AddComponent<engine::Image>();
    }

    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, glm::vec2 size,
                               glm::vec2 position = {0.0f, 0.0f}) {
        return MakeImage(name, parent, size, position)->gameObject()->AddComponent<engine::Button>();
    }

    // Mouse press and release at a screen pixel, a frame each.
    void Click(glm::vec2 pixel, int button = 0) {
        engine::Input::SetMousePosition(pixel);
        engine::Input::SetMouseButtonHeld(button, true);
        Frame();
        engine::Input::SetMouseButtonHeld(button, false);
        Frame();
    }
};

} // namespace testing_support
