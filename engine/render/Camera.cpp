/*
 * Keeps a registry of live cameras and converts points between world, viewport and screen.
 * Constructors and destructors maintain the registry, while main and allCameras filter it on each
 * call, so enabling or retagging a camera needs no notification. The point conversions work from
 * the field of view and aspect directly rather than through projectionMatrix, and so must agree
 * with it.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    // Never freed: components may still unregister while statics are torn down at exit.
    static auto* all = new std::vector<Camera*>();
    return *all;
}
std::size_t g_nextOrder = 0;

float SafeDepth(float z) {
    // A point exactly in the camera's plane has no projection; nudge it to the side it is
    // leaning to so callers get a huge but finite coordinate instead of inf/NaN.
    constexpr float kMin = 1e-6f;
    // signbit tells -0.0 from 0.0, so even a zero keeps the side it came from.
    if (std::fabs(z) < kMin) return std::signbit(z) ? -kMin : kMin;
    return z;
}
} // namespace

Camera::Camera() : order_(g_nextOrder++) {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry()) {
        if (c->IsDestroyRequested() || !c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
        if (!best || c->order_ < best->order_) best = c;
    }
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (!c->IsDestroyRequested() && c->isActiveAndEnabled()) out.push_back(c);
    // order_ is unique per camera, so equal depths still give one fixed drawing order.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->order_ < b->order_;
    });
    return out;
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

bool Camera::IsLayerVisible(int layer) const {
    // The mask has 32 bits, and shifting by a negative amount or by more than 31 is undefined.
    if (layer < 0 || layer > 31) return false;
    // A mask of 5 (binary 101) shows layers 0 and 2 but not 1.
    return (static_cast<unsigned>(cullingMask) >> layer) & 1u;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Scale on the camera's object does not squash the view.
    const Transform* t = transform();
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(m);
}

glm::mat4 Camera::projectionMatrix() const {
    float nearP = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, as the projection divides by their difference.
    float farP = std::max(farClipPlane, nearP * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearP, farP);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec3 v = glm::vec3(worldToCameraMatrix() * glm::vec4(world, 1.0f));
    float z = SafeDepth(v.z);
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With a 90 degree field of view tanHalf is 1, so a view point 5 up and 10 ahead has ndcY 0.5
    // and viewport y 0.75. Behind the camera the negative z mirrors x and y, so callers should
    // test the returned z, which is the true distance without the nudge.
    float ndcX = v.x / (z * tanHalf * aspect());
    float ndcY = v.y / (z * tanHalf);
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 vp = WorldToViewportPoint(world);
    return {vp.x * pixelWidth(), vp.y * pixelHeight(), vp.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    float ndcX = screen.x / pixelWidth() * 2.0f - 1.0f;
    float ndcY = screen.y / pixelHeight() * 2.0f - 1.0f;
    // Undoes the divide by z in WorldToViewportPoint, so screen.z must be the forward distance,
    // not the distance along the ray.
    glm::vec3 view{ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z};
    return transform()->position() + transform()->rotation() * view;
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    glm::vec3 dirView{(viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf,
                      1.0f};
    glm::vec3 dir = glm::normalize(transform()->rotation() * dirView);
    // dirView has z = 1, so scaling it by nearClipPlane lands exactly on the near plane. The
    // normalised direction would fall short of it away from the centre.
    glm::vec3 origin = transform()->position() + transform()->rotation() * (dirView * nearClipPlane);
    return Ray(origin, dir);
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight(), 0.0f});
}

} // namespace engine
