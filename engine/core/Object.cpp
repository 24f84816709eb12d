#include "engine/core/Object.h"

#include "engine/core/Scene.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

struct Slot {
    std::uint32_t generation = 1;
    bool live = false;
};

struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 is never handed out, so a zeroed Ref reads none
    std::vector<std::uint32_t> free;
    std::size_t live = 0;
    std::uint64_t nextId = 1;
};

// Never destroyed: objects held by other statics (the asset cache, clips made in code) are freed
// during static destruction, possibly after this table would have been.
Table& T() {
    static Table* t = new Table;
    return *t;
}

} // namespace

Object::Object() {
    auto& t = T();
    id_ = t.nextId++;
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[slot_].live = true;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Object::~Object() {
    auto& t = T();
    auto& s = t.slots[slot_];
    s.live = false;
    ++s.generation;
    t.free.push_back(slot_);
    --t.live;
}

bool ObjectTable::Alive(std::uint32_t slot, std::uint32_t generation) {
    auto& t = T();
    return slot < t.slots.size() && t.slots[slot].live && t.slots[slot].generation == generation;
}

std::size_t ObjectTable::LiveCount() { return T().live; }

void Object::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0.0f) {
        Scene::ScheduleDestroy(object, delaySeconds);
        return;
    }
    object->RequestDestroy();
}

} // namespace engine
