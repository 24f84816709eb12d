#include "engine/render/Light.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Light*>& Registry() {
    // Never freed: components may still unregister while statics are torn down at exit.
    static auto* all = new std::vector<Light*>();
    return *all;
}
std::size_t g_nextOrder = 0;
} // namespace

Light::Light() : order_(g_nextOrder++) {
    Registry().push_back(this);
}
Light::~Light() {
    std::erase(Registry(), this);
}

glm::vec3 Light::direction() const {
    return transform()->forward();
}

Light* Light::sun() {
    Light* best = nullptr;
    for (Light* l : Registry()) {
        if (l->type != LightType::Directional || l->IsDestroyRequested() || !l->isActiveAndEnabled())
            continue;
        if (!best || l->order_ < best->order_) best = l;
    }
    return best;
}

} // namespace engine
