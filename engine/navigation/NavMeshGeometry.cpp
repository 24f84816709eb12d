/*
 * Registers the marker with the navigation system while it is enabled and computes the box that
 * decides which tiles are rebuilt.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/physics/Collider.h"

namespace engine {

Bounds NavMeshGeometry::bounds() const {
    auto colliders = includeChildren ? gameObject()->GetComponentsInChildren<Collider>()
                                     : gameObject()->GetComponents<Collider>();
    bool any = false;
    // With no enabled, solid collider the answer is this zero-size box at the object's position,
    // not an empty value.
    Bounds b(transform()->position(), glm::vec3(0.0f));
    for (Collider* c : colliders) {
        if (!c->enabled() || c->isTrigger()) continue;
        if (!any)
            b = c->bounds();
        else
            b.Encapsulate(c->bounds());
        any = true;
    }
    return b;
}

void NavMeshGeometry::OnEnable() {
    navigation_detail::NavMeshSystem::Get().AddSource(this);
}

void NavMeshGeometry::OnDisable() {
    if (auto* s = navigation_detail::NavMeshSystem::IfExists()) s->RemoveSource(this);
}

} // namespace engine
