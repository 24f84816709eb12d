#pragma once

#include "game/journey/FuelTank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

// The firebox's trigger volume: a fuel object thrown in adds its FuelValue to the tank (what
// does not fit is lost), the burning sound plays and the object burns. An object entering
// with several colliders in one step burns once.
class FireboxTrigger : public engine::Behaviour {
public:
    engine::Ref<::game::FuelTank> fuelTank;
    engine::Ref<engine::AudioSource> audioSource;

    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    // Fuel burnt since the last physics step began: contacts of one step arrive together.
    std::vector<engine::Ref<engine::Object>> burntThisStep_;
};

} // namespace game
