#pragma once

#include "game/interaction/DefaultDoor.h"
#include "engine/core/Component.h"

namespace game {

class SoundPresetBase;

// A swinging door's sounds: openSoundEmitter as each swing starts (opening or closing), and
// closeSoundEmitter as a leaf comes to rest shut.
class DefaultDoorSound : public engine::Behaviour {
public:
    DefaultDoorSound() { SetFramePhases(0); }

    engine::Ref<DefaultDoor> door;
    SoundPresetBase* openSoundEmitter = nullptr;
    SoundPresetBase* closeSoundEmitter = nullptr;

    void Awake() override;

private:
    void OnStateChanged(bool isOpen);
    void OnRotationFinished();
};

} // namespace game
