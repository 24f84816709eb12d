#include "game/interaction/GrabbableObject.h"

#include "game/presentation/AudioManager.h"
#include "game/interaction/GrabbableObjectsHub.h"
#include "game/journey/Locomotive.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

namespace game {

namespace {
void SetLayer(engine::GameObject* go, const char* layerName) {
    go->SetLayer(engine::LayerMask::NameToLayer(layerName));
}
bool IsTrain(int layer) {
    return layer == engine::LayerMask::NameToLayer("Train");
}
} // namespace

void GrabbableObject::Awake() {
    if (GrabbableObjectsHub* hub = parentHub.Get()) hub->AddGrabbableObject(this);
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (!body)
        if (auto* collider = GetComponent<engine::Collider>()) body = collider->attachedRigidbody();
    rb.Reset(body);
}

void GrabbableObject::Start() {
    SetLayer(gameObject(), "Items");
}

void GrabbableObject::OnDestroy() {
    // The hands hear OnReleased and let go; the hub forgets the member.
    Release();
    if (GrabbableObjectsHub* hub = parentHub.Get()) hub->RemoveGrabbableObject(this);
}

// "Ends" is taken literally: leaving one train collider clears the state even while another
// still touches the object.
void GrabbableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (IsTrain(collision.layer)) isReadyToWeld = true;
}

void GrabbableObject::OnCollisionExit(const engine::Collision& collision) {
    if (IsTrain(collision.layer)) isReadyToWeld = false;
}

void GrabbableObject::OnGrab() {
    if (isGrabbed) return;
    if (!dontChangeUseGravity)
        if (engine::Rigidbody* body = rb.Get()) body->SetUseGravity(false);
    isGrabbed = true;
    SetLayer(gameObject(), "Ignore Player");
}

void GrabbableObject::Release() {
    engine::Rigidbody* body = rb.Get();
    if (!body || !isGrabbed) return;
    isGrabbed = false;
    if (!dontChangeUseGravity) body->SetUseGravity(true);
    OnReleased.Invoke();
    SetLayer(gameObject(), "Items");
}

void GrabbableObject::Weld() {
    Release();
    hasWelded = true;
    OnWeldUpdatedEvent.Invoke();
    if (engine::Rigidbody* body = rb.Get()) body->SetIsKinematic(true);
    if (Locomotive* locomotive = Locomotive::Instance())
        transform()->SetParent(locomotive->transform(), true);
}

void GrabbableObject::UnWeld() {
    // The velocity it rode with (the locomotive's): a body let go on a train at speed starts
    // moving with the deck under it, not at rest to be swept off.
    glm::vec3 carried{0.0f};
    if (engine::Transform* parent = transform()->parent())
        if (auto* carrier = parent->gameObject()->GetComponentInParent<engine::Rigidbody>(true))
            carried = carrier->velocity();
    engine::Rigidbody* body = rb.Get();
    if (body) {
        body->SetMass(mass);
        body->SetDrag(drag);
        body->SetAngularDrag(angularDrag);
        body->SetIsKinematic(false);
        body->SetCollisionDetectionMode(collisionDetection);
        body->SetConstraints(constraints);
        body->SetInterpolation(interpolation);
    }
    transform()->SetParent(nullptr, true);
    if (body) body->SetVelocity(carried);
    hasWelded = false;
    OnWeldUpdatedEvent.Invoke();
    isReadyToWeld = false;
}

void GrabbableObject::SetVelocity(const glm::vec3& velocity) {
    if (engine::Rigidbody* body = rb.Get()) body->SetVelocity(velocity);
}

void GrabbableObject::AddForce(const glm::vec3& force) {
    if (engine::Rigidbody* body = rb.Get()) body->AddForce(force);
}

void GrabbableObject::Take() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("grab_item");
    engine::Object::Destroy(gameObject());
}

} // namespace game
