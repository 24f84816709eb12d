#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

#include <glm/vec3.hpp>
#include <vector>

namespace game {

class GrabbableObjectsHub;

// A rigid-body object the player's hands can grab and drag, release, weld onto the locomotive
// (so it rides along as part of the train), unweld again and take. The hands decide when; this
// component only keeps the state they read and switches the body and the layer:
// lying free on "Items", held on "Ignore Player" (gravity off), welded as a kinematic child of
// the locomotive. Touching anything on "Train" makes it ready to weld, for as long as any one
// such contact lasts.
class GrabbableObject : public engine::Behaviour {
public:
    // Raised by every release of a held object, before its layer goes back to "Items". Listeners
    // join the list directly. The hands clear themselves from here.
    engine::Event<> OnReleased;
    // Raised by every weld and unweld.
    engine::Event<> OnWeldUpdatedEvent;

    engine::Ref<GrabbableObjectsHub> parentHub;
    // The hands turn the object toward expectedRotation (Euler degrees) while dragging it.
    bool hasExpectedRotation = false;
    glm::vec3 expectedRotation{0.0f};
    // Grabbing and releasing leave the body's gravity alone.
    bool dontChangeUseGravity = false;
    // A wheel or handle fixed in place: the hands turn it instead of carrying it.
    bool isStaticRotator = false;
    engine::Ref<engine::Rigidbody> rb;
    bool hasWelded = false;
    bool isGrabbed = false;
    // Touching something on "Train": true while trainContacts holds a live entry.
    bool isReadyToWeld = false;
    // One entry per touching pair of this object's colliders and a collider on "Train" (the
    // other side of the pair), as the contacts began; an ended pair takes one entry away.
    std::vector<engine::Ref<engine::Collider>> trainContacts;
    // The physics time of the step that ended the last train contact.
    float trainContactEndedAt = -1e30f;

    // What UnWeld puts back on the body, whatever it had before the weld. Nothing applies them
    // at creation: the body starts with the settings of its template.
    float mass = 15.0f;
    float drag = 0.0f;
    float angularDrag = 15.0f;
    engine::RigidbodyInterpolation interpolation = engine::RigidbodyInterpolation::Interpolate;
    engine::CollisionDetectionMode collisionDetection = engine::CollisionDetectionMode::ContinuousDynamic;
    engine::RigidbodyConstraints constraints = engine::RigidbodyConstraints::None;

    engine::Rigidbody* GetBody() const { return rb.Get(); }
    bool HasWelded() const { return hasWelded; }
    // Touching the train now, or until the end of the physics step after the last contact ended:
    // loot pulled against the train is pushed back out by the solver now and then, losing touch
    // for a single step, and the weld prompt and F must not flicker off with it.
    bool IsReadyToWeld() const;
    GrabbableObjectsHub* ParentHub() const { return parentHub.Get(); }
    bool HasExpectedRotation() const { return hasExpectedRotation; }
    glm::vec3 ExpectedRotation() const { return expectedRotation; }
    bool IsStaticRotator() const { return isStaticRotator; }

    // Plays "grab_item" and destroys the whole object. World objects that are used up override
    // it or release first, then call this.
    virtual void Take();

    void OnGrab();
    // Only a held object is released (and only then is OnReleased raised).
    void Release();
    // Releases, then makes the body kinematic and parents it to the locomotive, keeping its
    // world pose. Does not ask whether the object touches the train: the hands do.
    void Weld();
    // Restores the body's settings, detaches it and gives it the velocity of the body it rode
    // on, so loot unwelded on a moving train keeps the train's speed.
    void UnWeld();
    void SetVelocity(const glm::vec3& velocity);
    void AddForce(const glm::vec3& force);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void ForgetEndedContacts();
    void ForgetTrainContacts();
};

} // namespace game
