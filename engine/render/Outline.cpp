/*
 * Keeps a process-wide list of outlines and, for each one, the renderers found under its object.
 * Constructor and destructor maintain the list, so disabled outlines stay in it. Refresh gathers
 * the renderers that renderers() later reads.
 */
#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Outline*>& Registry() {
    // Never freed: components may still unregister while statics are torn down at exit.
    static auto* all = new std::vector<Outline*>();
    return *all;
}
} // namespace

Outline::Outline() {
    Registry().push_back(this);
}
Outline::~Outline() {
    std::erase(Registry(), this);
}

const std::vector<Outline*>& Outline::All() {
    return Registry();
}

void Outline::Awake() {
    Refresh();
}

void Outline::Refresh() {
    renderers_.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) {
        if (r->GetComponent<ExcludeFromOutline>()) continue;
        renderers_.emplace_back(r);
    }
}

std::vector<Renderer*> Outline::renderers() const {
    std::vector<Renderer*> out;
    // Resolved on every call, so a renderer destroyed since the last Refresh is skipped.
    for (auto& r : renderers_)
        if (Renderer* p = r.Get()) out.push_back(p);
    return out;
}

} // namespace engine
