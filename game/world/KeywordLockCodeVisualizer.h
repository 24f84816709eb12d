#pragma once

#include "game/world/KeywordLock.h"
#include "engine/core/Component.h"

namespace engine {
class TextMeshPro;
}

namespace game {

// Shows what has been typed into a lock, redrawn on every change.
class KeywordLockCodeVisualizer : public engine::Behaviour {
public:
    KeywordLockCodeVisualizer() { SetFramePhases(0); }

    engine::Ref<engine::TextMeshPro> typedText;
    engine::Ref<KeywordLock> keywordLock;

    void UpdateText();
    void Start() override;
    void OnDestroy() override;
};

} // namespace game
