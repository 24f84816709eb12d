#include "game/interaction/GrabbableObject.h"

#include "game/presentation/AudioManager.h"
#include "game/interaction/GrabbableObjectsHub.h"
#include "game/journey/Locomotive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>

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

// The contacts with the train are counted, not switched: the locomotive is many colliders (deck,
// buffer beam, boards, cab walls) and loot such as the chair is two, so loot pressed against
// the train often touches it through two pairs at once, and one pair ending while another
// lasts must leave it ready to weld. (Clearing the state on any one exit, as a single flag
// would, made F do nothing on loot held firmly against the train.)
void GrabbableObject::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsTrain(collision.layer)) return;
    ForgetEndedContacts();
    trainContacts.emplace_back(collision.collider);
    isReadyToWeld = true;
}

void GrabbableObject::OnCollisionExit(const engine::Collision& collision) {
    if (!IsTrain(collision.layer)) return;
    auto same =
        std::find_if(trainContacts.begin(), trainContacts.end(),
                     [&](const engine::Ref<engine::Collider>& c) { return c.Get() == collision.collider; });
    if (same != trainContacts.end()) trainContacts.erase(same);
    ForgetEndedContacts();
    isReadyToWeld = !trainContacts.empty();
    if (!isReadyToWeld) trainContactEndedAt = engine::Time::fixedTime();
}

bool GrabbableObject::IsReadyToWeld() const {
    // Contacts are told during a step, before the physics time moves on to the next one.
    return isReadyToWeld ||
           engine::Time::fixedTime() < trainContactEndedAt + 1.5f * engine::Time::fixedDeltaTime();
}

// A collider that went away or was switched off ended its contact without an exit.
void GrabbableObject::ForgetEndedContacts() {
    std::erase_if(trainContacts, [](const engine::Ref<engine::Collider>& c) {
        const engine::Collider* collider = c.Get();
        return !collider || !collider->isActiveAndEnabled();
    });
}

// Switched off, this object's own contacts end without exits, and come back as new ones.
void GrabbableObject::OnDisable() {
    ForgetTrainContacts();
}

void GrabbableObject::ForgetTrainContacts() {
    trainContacts.clear();
    isReadyToWeld = false;
    trainContactEndedAt = -1e30f;
}

void GrabbableObject::OnGrab() {
    if (isGrabbed) return;
    if (!dontChangeUseGravity)
        if (engine::Rigidbody* body = rb.Get()) body->SetUseGravity(false);
    isGrabbed = true;
    SetLayer(gameObject(), "Ignore Player");
    // Loot in the hands is the player's now, no longer the land's: it leaves the section it was
    // laid in, so that the section going away behind the train does not take it along, out of
    // the hands or off the deck. A body on a parent, or a rotator fixed in place, stays put.
    engine::Rigidbody* body = rb.Get();
    if (!isStaticRotator && body && body->gameObject() == gameObject() && transform()->parent())
        transform()->SetParent(nullptr, true);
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
    ForgetTrainContacts();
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
