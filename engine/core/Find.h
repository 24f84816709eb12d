#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

#include <algorithm>
#include <vector>

namespace engine {

// Every live component of type T (or implementing interface T) on active objects, ordered by
// the id of its object, then by component order. Components already destroyed this frame are
// left out.
template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<std::pair<std::uint64_t, T*>> found;
    for (auto& e : World::Get().components) {
        Component* c = e.second;
        if (!c || c->IsDestroyRequested()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) found.emplace_back(c->gameObject()->GetInstanceID(), t);
    }
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(f.second);
    return out;
}

template <class T> T* FindObjectOfType(bool includeInactive = false) {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace engine
