#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {
std::vector<Renderer*>& Registry() {
    // Never freed: components may still unregister while statics are torn down at exit.
    static auto* all = new std::vector<Renderer*>();
    return *all;
}
} // namespace

Renderer::Renderer() {
    SetFramePhases(0); // drawn by the render system, no per-frame steps of its own
    auto& all = Registry();
    registryIndex_ = all.size();
    all.push_back(this);
}

Renderer::~Renderer() {
    // Swap-remove keeps removal O(1); creation order is only approximate after that, which
    // drawing does not care about.
    auto& all = Registry();
    Renderer* last = all.back();
    all[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

void Renderer::SetSharedMaterial(Material* material) {
    sharedMaterial_ = material;
    instance_.reset();
}

Material* Renderer::material() {
    if (!instance_) {
        if (sharedMaterial_) {
            instance_ = Material::Copy(*sharedMaterial_);
        } else {
            instance_ = std::make_unique<Material>();
            instance_->name = "Default-Material (Instance)";
        }
    }
    return instance_.get();
}

Color Renderer::drawColor() const {
    const Material* m = activeMaterial();
    return m ? m->color : Colors::white;
}

namespace {
// Translation x rotation x scale written out directly: drawing asks this of every renderer in
// every frame, and three full matrix products per level cost several times more.
glm::mat4 ComposeTRS(const glm::vec3& t, const glm::quat& q, const glm::vec3& s) {
    glm::mat3 r = glm::mat3_cast(q);
    return glm::mat4(glm::vec4(r[0] * s.x, 0.0f), glm::vec4(r[1] * s.y, 0.0f), glm::vec4(r[2] * s.z, 0.0f),
                     glm::vec4(t, 1.0f));
}
} // namespace

glm::mat4 Renderer::drawMatrix() const {
    const Transform* t = transform();
    glm::mat4 m = ComposeTRS(t->localPosition(), t->localRotation(), t->localScale());
    for (const Transform* p = t->parent(); p; p = p->parent())
        m = ComposeTRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

float Renderer::localBoundsRadius() const {
    switch (drawMesh()) {
    case PrimitiveType::Cube:
        return 0.8661f;
    case PrimitiveType::Sphere:
        return 0.5f;
    case PrimitiveType::Capsule:
        return 1.0f;
    case PrimitiveType::Cylinder:
        return 1.1181f;
    case PrimitiveType::Plane:
        return 7.0711f;
    case PrimitiveType::Quad:
        return 0.7072f;
    }
    return 1.0f;
}

Color SpriteRenderer::drawColor() const {
    return Renderer::drawColor() * color;
}

glm::mat4 SpriteRenderer::drawMatrix() const {
    return glm::scale(transform()->localToWorldMatrix(), glm::vec3(size, 1.0f));
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent) {
    auto* go = GameObject::Create(name.empty() ? PrimitiveTypeName(type) : name, parent);
    go->AddComponent<MeshRenderer>()->mesh = type;
    return go;
}

const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Plane:
        return "Plane";
    case PrimitiveType::Quad:
        return "Quad";
    }
    return "Mesh";
}

} // namespace engine
