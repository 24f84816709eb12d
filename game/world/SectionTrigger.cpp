/*
 * Asks the generator for a section when a suitable collider enters or, in Z mode, when a per-frame
 * position test passes. Both paths check isTriggered first; Trigger itself does not, so a direct
 * call makes another request.
 */
#include "game/world/SectionTrigger.h"

#include "game/world/LevelGenerator.h"
#include "game/player/Player.h"
#include "game/journey/Locomotive.h"
#include "game/journey/TrainSectionsTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace game {

void SectionTrigger::OnTriggerEnter(engine::Collider* other) {
    if (isTriggered || !other) return;
    engine::GameObject* go = other->gameObject();
    if (go->GetComponent<TrainSectionsTrigger>() || go->GetComponent<Player>()) Trigger();
}

void SectionTrigger::Update() {
    if (!triggerBasedOffLocomotiveZPosition || isTriggered) return;
    Locomotive* locomotive = Locomotive::Instance();
    if (locomotive && locomotive->transform()->position().z > transform()->position().z) Trigger();
}

void SectionTrigger::Trigger() {
    // Set before the request, so a contact arriving during SpawnSection is ignored. It stays set
    // even without a generator.
    isTriggered = true;
    if (LevelGenerator* generator = LevelGenerator::Instance())
        generator->SpawnSection();
    else
        engine::Log::Error("SectionTrigger: there is no LevelGenerator in the scene", this);
}

} // namespace game
