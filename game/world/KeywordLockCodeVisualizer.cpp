/*
 * Copies a lock's typed text into a label, listening from Start until OnDestroy.
 */
#include "game/world/KeywordLockCodeVisualizer.h"

#include "engine/ui/Text.h"

namespace game {

void KeywordLockCodeVisualizer::Start() {
    if (KeywordLock* lock = keywordLock.Get())
        lock->OnTypedStringUpdatedEvent.AddListener(this, &KeywordLockCodeVisualizer::UpdateText);
    // Shows whatever was typed before the listener was added.
    UpdateText();
}

void KeywordLockCodeVisualizer::OnDestroy() {
    // The lock may outlive this display, and must not keep calling it once destroyed.
    if (KeywordLock* lock = keywordLock.Get())
        lock->OnTypedStringUpdatedEvent.RemoveListener(this, &KeywordLockCodeVisualizer::UpdateText);
}

void KeywordLockCodeVisualizer::UpdateText() {
    engine::TextMeshPro* text = typedText.Get();
    KeywordLock* lock = keywordLock.Get();
    if (text && lock) text->text = lock->GetTypedString();
}

} // namespace game
