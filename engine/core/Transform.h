#pragma once

#include <glm/glm.hpp>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. World values are computed from the parent
// chain on every read, so they are current right after any write. Axes: +X right, +Y up,
// +Z forward. Euler angles are degrees applied Z, then X, then Y (roll, pitch, yaw), and read
// back in [0, 360).
class Transform {
public:
    explicit Transform(GameObject* owner) : gameObject_(owner), poseVersion_(NextPoseVersion()) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        PoseChanged();
    }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q) {
        localRotation_ = glm::normalize(q);
        PoseChanged();
    }
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        PoseChanged();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    // Product of the local scales up the chain (exact only without rotated non-uniform scale).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void SetForward(const glm::vec3& f);

    void Translate(const glm::vec3& delta, Space space = Space::Self);
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(const glm::vec3& v) const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose unless asked otherwise. A null parent makes it a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Out-of-range indices are clamped (negative to the front, large to the back).
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Direct child by name, or a path "a/b/c".
    Transform* Find(std::string_view path) const;

    // A stamp that changes whenever the world pose may have: at every write to this transform or
    // to any parent above it, and at a new parent. Systems that mirror world poses (physics)
    // compare it with the stamp they last synced, so a still world costs them no arithmetic.
    std::uint64_t poseVersion() const { return poseVersion_; }

    // The change feed of a system that mirrors transforms (physics), so that a still world of
    // thousands costs it nothing per step. A watched transform carries the system's own record
    // and is listed once in Changes() after any change of its world pose, its parent or its
    // object's layer, until the system takes the list. A transform destroyed while listed
    // leaves a null in its place.
    void* watcher() const { return watcher_; }
    void SetWatcher(void* record) { watcher_ = record; }
    static std::vector<Transform*>& Changes();
    // Empties the list into `out` (cleared first), ready to list each transform again.
    static void TakeChanges(std::vector<Transform*>& out);

private:
    static std::uint64_t NextPoseVersion();
    // Stamps this transform and everything under it: their world poses follow this one.
    void PoseChanged();
    void StampPose(std::uint64_t version);
    // Lists this transform in the change feed if it is watched and not listed yet.
    void NoteChange() {
        if (watcher_ && !changeSlot_) ListChange();
    }
    void ListChange();

    friend class GameObject;
    friend struct World;
    friend class BuildScope;
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t poseVersion_;
    void* watcher_ = nullptr;
    std::uint32_t changeSlot_ = 0; // 1 + its index in Changes() while listed
};

} // namespace engine
