#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The built-in meshes, sized as level designers expect: Cube 1 m on a side, Sphere 1 m across,
// Capsule and Cylinder 2 m tall and 1 m across (along local Y), Plane 10 x 10 m facing +Y,
// Quad 1 x 1 m in the XY plane facing -Z (toward a camera looking along +Z). All centred.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int kPrimitiveTypeCount = 6;

// Anything drawn in the world. Drawn while active and enabled, by every camera whose culling
// mask holds the object's layer. The material is shared until material() is first read;
// from then on this renderer draws its own copy, so recolouring it leaves the others alone.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The shared material (none draws white). Setting it drops this renderer's own copy.
    Material* sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Material* material);
    // This renderer's own copy, made from the shared material on first use.
    Material* material();
    bool hasMaterialInstance() const { return instance_ != nullptr; }
    // The material the renderer draws with now (own copy, else shared, else none).
    const Material* activeMaterial() const { return instance_ ? instance_.get() : sharedMaterial_; }

    // Colour and world matrix as drawn this frame.
    virtual Color drawColor() const;
    virtual glm::mat4 drawMatrix() const;
    virtual PrimitiveType drawMesh() const = 0;
    // Radius of the mesh's bounding sphere in its own space, for view culling.
    float localBoundsRadius() const;

    // Every renderer alive, in creation order (disabled and inactive ones included).
    static const std::vector<Renderer*>& All();

private:
    Material* sharedMaterial_ = nullptr;
    std::unique_ptr<Material> instance_;
    std::size_t registryIndex_ = 0;
};

class MeshRenderer : public Renderer {
public:
    PrimitiveType mesh = PrimitiveType::Cube;
    PrimitiveType drawMesh() const override { return mesh; }
};

// A flat coloured card (the Quad mesh) scaled by `size`; its colour's alpha fades it.
// The colour multiplies the material's colour.
class SpriteRenderer : public Renderer {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 size{1.0f, 1.0f};
    std::string sprite; // name of the picture; drawn as a plain card

    PrimitiveType drawMesh() const override { return PrimitiveType::Quad; }
    Color drawColor() const override;
    glm::mat4 drawMatrix() const override;
};

// A new object with a MeshRenderer of that mesh (no collider: physics adds its own).
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = "", Transform* parent = nullptr);
const char* PrimitiveTypeName(PrimitiveType type);

} // namespace engine
