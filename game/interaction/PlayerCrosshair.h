#pragma once

#include "game/toolkit/RayCastSettings.h"
#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <glm/vec3.hpp>

namespace game {

// The one view ray of the frame. Every reader that needs "what is the player looking at"
// (interaction, highlights, grabbing, prompts, packing) takes the answers stored here instead
// of casting its own ray. The ray is cast at unlimited length so that the pointed object and
// the pointed object within reach come from the same cast.
//
// The cast runs in this component's per-frame step; whether a reader sees this frame's cast or
// the previous one depends on the scene's order, never older. Before the first cast every
// answer is empty.
class PlayerCrosshair : public engine::Behaviour {
public:
    // The crosshair created last; never cleared (reads none once destroyed).
    static PlayerCrosshair* Instance() { return instance_.Get(); }

    // Origin (the view), reach in metres (`distance`) and the layers the ray can hit. The
    // active camera mode writes the reach whenever it is applied.
    RayCastSettings rayCastSettings;
    // A second reach test, measured from another point (the body rather than the camera).
    bool useMaxDistanceToObject = false;
    float maxDistanceToObject = 0.0f;
    TransformRef countDistanceOrigin;

    engine::GameObject* GetReachablePointedAtObject() const { return _reachablePointedAtObject.Get(); }
    engine::GameObject* GetPointedAtObject() const { return _pointedAtObject.Get(); }
    // The hit point of the last cast; zero when it hit nothing.
    glm::vec3 GetPointedAtPosition() const { return _pointedAtPosition; }
    // The origin's forward now, not the direction of the last cast.
    glm::vec3 GetForwardVector() const;

    bool TryGetReachablePointedAtObject(engine::GameObject*& out) const;
    bool TryGetPointedAtObject(engine::GameObject*& out) const;
    // A T on the stored object itself (not its parents or children).
    template <class T> bool TryGetReachablePointedAtObjectOfType(T*& out) const {
        return TryGetOfType(_reachablePointedAtObject.Get(), out);
    }
    template <class T> bool TryGetPointedAtObjectOfType(T*& out) const {
        return TryGetOfType(_pointedAtObject.Get(), out);
    }

    void SetRayLength(float length) { rayCastSettings.SetDistance(length); }

    // Casts the ray and overwrites all three answers.
    void UpdatePointedAtData();

    void Awake() override;
    void Update() override;

private:
    template <class T> static bool TryGetOfType(engine::GameObject* go, T*& out) {
        out = go ? go->GetComponent<T>() : nullptr;
        return out != nullptr;
    }
    bool PointIsWithinMaxDistanceRange(const glm::vec3& point) const;

    static inline engine::Ref<PlayerCrosshair> instance_;
    engine::Ref<engine::GameObject> _pointedAtObject;
    engine::Ref<engine::GameObject> _reachablePointedAtObject;
    glm::vec3 _pointedAtPosition{0.0f};
};

} // namespace game
