/*
 * Moves, turns, welds and releases the object the player holds. TryGrab records the object, the
 * grabbed point and the distance; from then on Update runs UpdateHolding while isGrabbing is set
 * and UpdatePointing otherwise. Clearing isGrabbing is only a request, which UpdatePointing
 * carries out through ClearGrabbableObject. The object's OnReleased event leads to the same
 * method, so a release that begins on the object's side also empties the hands.
 */
#include "game/player/ObjectGrabber.h"

#include "game/presentation/AudioManager.h"
#include "game/toolkit/StaticFunctions.h"
#include "game/interaction/GrabbableObject.h"
#include "game/interaction/GrabbableObjectsHub.h"
#include "game/player/PlayerController.h"
#include "game/presentation/MobileControl.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace game {

namespace {

void ShowIf(const engine::Ref<UIElement>& e) {
    if (UIElement* el = e.Get()) el->Show();
}
void HideIf(const engine::Ref<UIElement>& e) {
    if (UIElement* el = e.Get()) el->Hide();
}
void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(name);
}

// Live hub members passing `test`, in list order.
template <class Test> std::vector<GrabbableObject*> Members(const GrabbableObjectsHub& hub, Test test) {
    std::vector<GrabbableObject*> out;
    // Collected into a separate list first, so the callers weld or unweld without walking the
    // hub's own list while it might change.
    for (const auto& member : hub.GrabbableObjects())
        if (GrabbableObject* g = member.Get(); g && test(*g)) out.push_back(g);
    return out;
}

// The signed angle from a to b about n, in degrees, with both projected onto the plane normal
// to n. Positive when n . (a x b) is 0 or more.
float SignedAngleAbout(glm::vec3 a, glm::vec3 b, glm::vec3 n) {
    // A normal of almost no length defines no plane, so the vectors are then compared as they are.
    if (glm::dot(n, n) > 1e-12f) {
        a = engine::Vec::ProjectOnPlane(a, n);
        b = engine::Vec::ProjectOnPlane(b, n);
    }
    double lengths = static_cast<double>(glm::length(a)) * static_cast<double>(glm::length(b));
    float angle = 0.0f;
    // A vector of almost no length has no direction; the angle stays 0 instead of coming from a
    // division by nearly zero.
    if (lengths >= 1e-15) {
        double cosine = static_cast<double>(glm::dot(a, b)) / lengths;
        // Rounding can push the cosine just past 1 or -1, where acos returns NaN.
        cosine = cosine < -1.0 ? -1.0 : (cosine > 1.0 ? 1.0 : cosine);
        angle = static_cast<float>(std::acos(cosine)) * engine::Mathf::Rad2Deg;
    }
    // For a = (1,0,0), b = (0,1,0) and n = (0,0,1) the cosine is 0 and the cross product points
    // along n, giving +90; with a and b swapped the result is -90.
    return glm::dot(n, glm::cross(a, b)) >= 0.0f ? angle : -angle;
}

} // namespace

void ObjectGrabber::Awake() {
    if (!playerController) playerController.Reset(GetComponentInParent<PlayerController>(true));
}

glm::vec3 ObjectGrabber::CarrierVelocity() const {
    PlayerController* controller = playerController.Get();
    return controller ? controller->CarrierVelocity() : glm::vec3(0.0f);
}

bool ObjectGrabber::WeldPressed() const {
    PlayerController* controller = playerController.Get();
    return controller && controller->IsWeldButtonPressed;
}

void ObjectGrabber::TryGrab() {
    if (IsDisabled()) return;
    PlayerCrosshair* crosshair = playerCrosshair.Get();
    if (!crosshair) return;
    GrabbableObject* target = nullptr;
    if (!StaticFunctions::NotNullTryGetComponent(crosshair->GetReachablePointedAtObject(), target)) return;
    // Aiming at the object already held must not restart the grab, and a welded one has to be
    // unwelded first.
    if (target->HasWelded() || target == grabbableObject.Get()) return;

    // The old object goes before the new one is stored; the other way round this call would
    // release the new one. It also clears isGrabbing, which is why that flag is set only at the
    // end.
    ClearGrabbableObject();
    grabbableObject.Reset(target);
    // One subscription is enough: repeated grabs of the same object do not stack listeners.
    target->OnReleased.RemoveListener(this, &ObjectGrabber::ClearGrabbableObject);
    target->OnReleased.AddListener(this, &ObjectGrabber::ClearGrabbableObject);
    target->OnGrab();

    glm::vec3 pointed = crosshair->GetPointedAtPosition();
    engine::Rigidbody* body = target->GetBody();
    engine::Transform* bodyTransform = body ? body->transform() : target->transform();
    // Stored in local space so that the point stays on the same spot of the object as it turns.
    // TurnStep converts it back through the same choice of transform, the body's or else the
    // object's.
    startGrabbingPoint = bodyTransform->InverseTransformPoint(pointed);
    glm::vec3 from = grabToPoint ? grabToPoint->position() : transform()->position();
    // Measured to whatever the frame step will steer: the grabbed point for a static rotator, the
    // object's origin for the rest. An origin 2 m away is thus held 2 m along the view, without a
    // jump in distance at the start.
    grabDistance =
        glm::length((target->IsStaticRotator() ? pointed : target->transform()->position()) - from);
    isGrabbing = true;
}

void ObjectGrabber::ClearGrabbableObject() {
    GrabbableObject* held = grabbableObject.Get();
    if (!held) return;
    // Forget first: Release raises OnReleased, which calls back here.
    grabbableObject.Reset();
    isGrabbing = false;
    held->Release();
}

void ObjectGrabber::OnStateChanged(bool isEnabledNewState) {
    AToggleableEnabled::OnStateChanged(isEnabledNewState);
    if (!isEnabledNewState) isGrabbing = false;
}

void ObjectGrabber::Update() {
    // Without the touch-button set the hands stay idle, on desktop too.
    MobileControl* buttons = MobileControl::Instane();
    if (!buttons) return;
    // All three are hidden first and the branches below show those that apply, so no button
    // lingers from the previous frame.
    HideIf(buttons->ReleaseBtn);
    HideIf(buttons->GrabBtn);
    HideIf(buttons->WeldBtn);
    if (isGrabbing)
        UpdateHolding(*buttons);
    else
        UpdatePointing(*buttons);
}

void ObjectGrabber::UpdateHolding(MobileControl& buttons) {
    GrabbableObject* held = grabbableObject.Get();
    if (!held) return;
    float dt = engine::Time::deltaTime();
    if (held->IsStaticRotator())
        TurnStep(*held, dt);
    else
        PullStep(*held, dt);
    ShowIf(buttons.ReleaseBtn);

    // A hub's members are handled as a group and never reach the single-object welding further
    // down.
    if (GrabbableObjectsHub* hub = held->ParentHub()) {
        // The whole group goes on together, held object or not, as long as one member touches.
        std::vector<GrabbableObject*> ready =
            Members(*hub, [](GrabbableObject& g) { return g.IsReadyToWeld(); });
        if (ready.empty()) return;
        ShowIf(buttons.WeldBtn);
        if (!WeldPressed()) return;
        // Welding can clear grabbableObject through OnReleased, and the held object need not be
        // among the ready ones. A separate reference lets it be released afterwards in either
        // case, provided it still exists.
        engine::Ref<GrabbableObject> heldRef(held);
        for (GrabbableObject* g : ready)
            g->Weld();
        if (GrabbableObject* still = heldRef.Get()) still->Release();
        PlaySound("weld");
        return;
    }

    if (!held->IsReadyToWeld() || held->HasWelded()) return;
    ShowIf(buttons.WeldBtn);
    if (!WeldPressed()) return;
    // Welding releases the object, which clears the hands through OnReleased.
    held->Weld();
    PlaySound("weld");
}

void ObjectGrabber::UpdatePointing(MobileControl& buttons) {
    // A release was asked for: let go now.
    if (grabbableObject) ClearGrabbableObject();
    // Tested after the release above, so hands that are switched off while holding something still
    // let it go.
    if (IsDisabled()) return;
    PlayerCrosshair* crosshair = playerCrosshair.Get();
    if (!crosshair) return;
    GrabbableObject* pointed = nullptr;
    if (!StaticFunctions::NotNullTryGetComponent(crosshair->GetReachablePointedAtObject(), pointed)) return;

    if (GrabbableObjectsHub* hub = pointed->ParentHub()) {
        std::vector<GrabbableObject*> welded =
            Members(*hub, [](GrabbableObject& g) { return g.HasWelded(); });
        // One welded member is enough to offer unwelding for the hub; grabbing is offered only
        // when none is welded.
        if (welded.empty()) {
            ShowIf(buttons.GrabBtn);
            return;
        }
        ShowIf(buttons.WeldBtn);
        if (!WeldPressed()) return;
        for (GrabbableObject* g : welded)
            g->UnWeld();
        PlaySound("unweld");
        return;
    }

    if (!pointed->HasWelded()) {
        ShowIf(buttons.GrabBtn);
        return;
    }
    // The weld button and input serve for unwelding too; what is pointed at decides which of the
    // two happens.
    ShowIf(buttons.WeldBtn);
    if (!WeldPressed()) return;
    pointed->UnWeld();
    PlaySound("unweld");
}

glm::vec3 ObjectGrabber::GrabTarget() const {
    engine::Transform* point = grabToPoint.Get();
    if (!point) point = transform();
    return point->position() + point->forward() * grabDistance;
}

void ObjectGrabber::PullStep(GrabbableObject& held, float dt) {
    engine::Rigidbody* body = held.GetBody();
    if (!body) return;
    glm::vec3 d = GrabTarget() - held.transform()->position();
    float length = glm::length(d);
    // Within 1 m the pull is proportional to the distance, beyond that it is constant. At a
    // grabDragSpeed of 5, a gap of 0.4 m gives 2 m/s and a gap of 3 m gives 5 m/s. The division is
    // reached only for lengths above 1, so a gap of zero is harmless.
    glm::vec3 pull = length <= 1.0f ? d * grabDragSpeed : d / length * grabDragSpeed;
    // The pull is capped at grabDragSpeed relative to whatever carries the player: on a train
    // at speed the object goes along with the hands instead of falling behind them.
    body->SetVelocity(CarrierVelocity() + pull);
    // The share of spin removed this frame: a force of 5 and a step of 0.02 s remove 0.1 and keep
    // 90%. Without the upper limit a step longer than 0.2 s would reverse the spin.
    float damping = engine::Mathf::Clamp(slowDownRotationForce * dt, 0.0f, 1.0f);
    body->SetAngularVelocity(body->angularVelocity() * (1.0f - damping));

    if (held.HasExpectedRotation()) {
        engine::Transform* point = grabToPoint.Get();
        if (!point) point = transform();
        glm::quat facing = engine::Quat::LookRotation(StaticFunctions::YZero(point->forward()));
        // The right-hand rotation applies first: the object takes its expected rotation, which is
        // then turned to the facing. Set outright each frame, it overrides any turn the physics
        // gave the object.
        body->SetRotation(facing * engine::Quat::Euler(held.ExpectedRotation()));
    }
}

void ObjectGrabber::TurnStep(GrabbableObject& held, float dt) {
    engine::Rigidbody* body = held.GetBody();
    engine::Transform* turned = body ? body->transform() : held.transform();
    glm::vec3 p = turned->position();
    glm::vec3 n = turned->forward();
    // Both vectors start at the pivot: a leads to the grabbed point as it is now, b to where the
    // view wants it. The signed angle between them about the forward axis is the turn still
    // missing.
    glm::vec3 a = turned->TransformPoint(startGrabbingPoint) - p;
    glm::vec3 b = GrabTarget() - p;
    float angle = SignedAngleAbout(a, b, n);
    glm::quat local = turned->localRotation();
    // Multiplied on the right, so the turn is about the object's own z axis, the same axis as the
    // forward vector used to measure the angle.
    glm::quat wanted = local * engine::Quat::AngleAxis(angle, {0.0f, 0.0f, 1.0f});
    // Goes only part of the way each frame: a speed of 5 and a step of 0.02 s blend in 0.1 of the
    // remaining turn, so the motion slows as the point nears its target.
    turned->SetLocalRotation(engine::Quat::Nlerp(local, wanted, fromInitialPointDragSpeed * dt));
}

} // namespace game
