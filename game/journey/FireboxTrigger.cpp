#include "game/journey/FireboxTrigger.h"

#include "game/items/IFuel.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void FireboxTrigger::FixedUpdate() {
    burntThisStep_.clear();
}

void FireboxTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    engine::GameObject* go = other->gameObject();
    IFuel* fuel = go->GetComponent<IFuel>();
    if (!fuel) return;
    // The burnt object is destroyed only at the end of the frame, so a second collider of it
    // still finds it here.
    if (go->IsDestroyRequested()) return;
    auto* asObject = dynamic_cast<engine::Object*>(fuel);
    for (const auto& burnt : burntThisStep_)
        if (burnt.Get() == asObject) return;
    burntThisStep_.emplace_back(asObject);

    if (::game::FuelTank* tank = fuelTank.Get()) tank->AddFuel(fuel->FuelValue());
    if (engine::AudioSource* sound = audioSource.Get()) sound->Play();
    fuel->Burn();
}

} // namespace game
