/*
 * Builds a list of ammunition boxes from trigger entries and exits. A box that is destroyed or
 * deactivated is found by testing it, not by waiting for an exit, so the list is cleaned at each
 * entry and before it is handed out.
 */
#include "game/combat/TurretBulletsDetector.h"

#include "game/combat/TurretBulletsContainer.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {

// A box taken into the inventory is deactivated rather than destroyed: it counts as gone too.
bool IsGone(const engine::Ref<TurretBulletsContainer>& box) {
    const TurretBulletsContainer* b = box.Get();
    // A destroy that is requested but not yet carried out already counts as gone.
    return !b || b->IsDestroyRequested() || b->gameObject()->IsDestroyRequested() || !b->gameObject()->activeInHierarchy();
}

} // namespace

std::vector<TurretBulletsContainer*> TurretBulletsDetector::BulletsContainers() {
    // Afterwards no reference in the list is null, so the pointers below need no test.
    DropGone();
    std::vector<TurretBulletsContainer*> out;
    for (const engine::Ref<TurretBulletsContainer>& box : _bulletsContainers) out.push_back(box.Get());
    return out;
}

void TurretBulletsDetector::OnTriggerEnter(engine::Collider* other) {
    TurretBulletsContainer* box = other ? other->gameObject()->GetComponent<TurretBulletsContainer>() : nullptr;
    if (box) {
        bool listed = false;
        // A box already listed keeps its first place, which keeps the order that of first entry.
        for (const engine::Ref<TurretBulletsContainer>& b : _bulletsContainers) listed = listed || b.Get() == box;
        if (!listed) _bulletsContainers.emplace_back(box);
    }
    DropGone();
}

void TurretBulletsDetector::OnTriggerExit(engine::Collider* other) {
    TurretBulletsContainer* box = other ? other->gameObject()->GetComponent<TurretBulletsContainer>() : nullptr;
    if (!box) return;
    std::erase_if(_bulletsContainers, [box](const engine::Ref<TurretBulletsContainer>& b) { return b.Get() == box; });
}

void TurretBulletsDetector::DropGone() {
    std::erase_if(_bulletsContainers, IsGone);
}

} // namespace game
