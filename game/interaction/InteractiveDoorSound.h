#pragma once

#include "game/interaction/InteractiveDoor.h"
#include "engine/core/Component.h"

namespace game {

class SoundPresetBase;

// Plays one sound preset at the door on every change, opening or closing.
class InteractiveDoorSound : public engine::Behaviour {
public:
    InteractiveDoorSound() { SetFramePhases(0); }

    engine::Ref<InteractiveDoor> door;
    SoundPresetBase* sound = nullptr;

    void StartSound(bool isOpen);
    void StopSound() { StartSound(false); }
    void Awake() override;
};

} // namespace game
