#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the collider being told.
struct ContactPoint {
    glm::vec3 point{0.0f};
    // Points away from the other collider, toward this one.
    glm::vec3 normal{0.0f};
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter / OnCollisionExit are told, about the other side of the pair. The
// pointers are valid for the duration of the callback only. On exit there are no contacts.
struct Collision {
    Collider* collider = nullptr;     // the other collider
    GameObject* gameObject = nullptr; // the other collider's own object
    Rigidbody* rigidbody = nullptr;   // the body the other collider is attached to, or none
    int layer = 0;                    // the other object's layer when the contact was found
    std::vector<ContactPoint> contacts;
    // This side's velocity minus the other's, taken before the step that found the contact.
    glm::vec3 relativeVelocity{0.0f};
    // Total impulse the solver applied to this side in that step.
    glm::vec3 impulse{0.0f};

    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    ContactPoint GetContact(int index) const {
        return index >= 0 && index < contactCount() ? contacts[static_cast<std::size_t>(index)]
                                                    : ContactPoint{};
    }
};

} // namespace engine
