#pragma once

#include "game/toolkit/TemplateInstances.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <vector>

namespace game {

// A list of slot instances under a parent: RequestSlots creates or destroys slots so that
// exactly the asked number exists, destroying the oldest first. New slots go next to an
// optional starting child. T is a component type of the slot template's root (or
// engine::GameObject).
template <class T> class SlotsProvider : public engine::Behaviour {
public:
    engine::TemplateRef slotPrefab;
    TransformRef slotsParent;
    TransformRef startingPointChild;
    bool spawnAboveStartingPoint = false;
    bool reverseOrder = false;
    bool log = false;

    // The list itself, oldest first.
    std::vector<engine::Ref<T>>& GetSlots() { return _createdSlots; }

    // A negative count is taken as 0.
    std::vector<engine::Ref<T>>& RequestSlots(int count) {
        count = std::max(count, 0);
        int n = static_cast<int>(_createdSlots.size());
        if (n < count) {
            if (log) engine::Log::Info(engine::Format("Creating {0} slots", count - n), this);
            for (int i = 0; i < count - n; ++i)
                CreateSlot();
        } else {
            if (log) engine::Log::Info(engine::Format("Destroying {0} slots", n - count), this);
            DestroyOldest(n - count);
        }
        return _createdSlots;
    }

protected:
    std::vector<engine::Ref<T>> _createdSlots;

private:
    void CreateSlot() {
        T* slot = template_instances::Instantiate<T>(slotPrefab.name, slotsParent.Get());
        if (!slot) return;
        _createdSlots.emplace_back(slot);
        int c = static_cast<int>(_createdSlots.size());
        engine::Transform* t = template_instances::TransformOf(slot);
        if (engine::Transform* start = startingPointChild.Get()) {
            int a = spawnAboveStartingPoint ? 0 : 1;
            int r = reverseOrder ? c : 0;
            t->SetSiblingIndex(start->GetSiblingIndex() + a - r);
        } else if (reverseOrder) {
            t->SetSiblingIndex(t->GetSiblingIndex() - c + 1);
        }
    }

    void DestroyOldest(int k) {
        // Destroying is deferred, so nothing touches the list meanwhile: the oldest k are the
        // first k entries. Slots already destroyed elsewhere are only dropped from the list.
        std::vector<engine::Ref<T>> oldest(_createdSlots.begin(), _createdSlots.begin() + k);
        _createdSlots.erase(_createdSlots.begin(), _createdSlots.begin() + k);
        for (auto& slot : oldest)
            if (engine::GameObject* go = template_instances::ObjectOf(slot.Get()))
                engine::Object::Destroy(go);
    }
};

} // namespace game
