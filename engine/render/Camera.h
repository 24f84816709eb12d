#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Ray.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world, filling the whole screen. Screen points are pixels with the origin
// at the bottom-left and y up (as Input's mouse position); their z is the distance in front of
// the camera along its forward axis, negative for points behind it.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Bit n set: objects on layer n are drawn. All layers by default.
    int cullingMask = -1;
    // Cameras draw in ascending depth; a later one draws over an earlier one.
    float depth = 0.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // First active and enabled camera tagged "MainCamera", in creation order; none when there
    // is no such camera (guard it).
    static Camera* main();
    // Active and enabled cameras in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    bool IsLayerVisible(int layer) const;

    glm::mat4 worldToCameraMatrix() const; // view space: x right, y up, z forward
    glm::mat4 projectionMatrix() const;    // OpenGL clip space

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Viewport points are the screen point divided by the pixel size (0..1 across the view).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // A screen point (pixels, z = distance in front) back to the world.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The ray from the camera's near plane through a screen pixel (z ignored).
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

private:
    std::size_t order_ = 0;
};

} // namespace engine
