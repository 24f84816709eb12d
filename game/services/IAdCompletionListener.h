#pragma once

namespace game {

// Whoever asks for a rewarded advertisement (reward buttons, chests, the game-over panel).
// Both calls come from the advertising wrapper on the main thread; a listener may show and hide
// panels from them but must not ask for another advertisement from inside OnAdStarted.
class IAdCompletionListener {
public:
    virtual ~IAdCompletionListener() = default;
    // The advertisement is about to be shown.
    virtual void OnAdStarted() = 0;
    // It was watched to the end: grant the reward.
    virtual void OnShownCounted() = 0;
};

} // namespace game
