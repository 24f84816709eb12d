/*
 * Keeps a list of the expected bodies inside the trigger and reports their count and each switch
 * between filled and not filled. A body joins on trigger enter and leaves on trigger exit, on its
 * own colliders-disabled event, or once it is found destroyed or inactive. Removals go through
 * Forget, which also ends the subscription to that body's event.
 */
#include "game/interaction/TrainBag.h"

#include "game/interaction/ICollidersDisableEvent.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace game {

namespace {
bool Lost(const engine::Rigidbody* body) {
    return !body || !body->gameObject()->activeInHierarchy();
}
} // namespace

bool TrainBag::IsExpected(const engine::Rigidbody* body) const {
    return std::any_of(expectedBodiesInside.begin(), expectedBodiesInside.end(),
                       [body](const engine::Ref<engine::Rigidbody>& e) { return e.Get() == body; });
}

bool TrainBag::IsDetected(const engine::Rigidbody* body) const {
    return std::any_of(_detectedBodies.begin(), _detectedBodies.end(),
                       [body](const Detected& d) { return d.body.Get() == body; });
}

void TrainBag::OnTriggerEnter(engine::Collider* other) {
    const bool dropped = DropLost();
    // The body on the collider's own object: a collider on a child without one is not an entry.
    engine::Rigidbody* body = other ? other->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
    // Lost bodies may have been dropped just above, so the count is reported even when this entry
    // is refused. The IsDetected test keeps a body from being counted twice.
    if (!body || !IsExpected(body) || IsDetected(body)) {
        if (dropped) UpdateState();
        return;
    }
    // Token 0 stands for no subscription and stays when the body has no notifier.
    Detected entry{body, 0};
    if (auto* notifier = body->gameObject()->GetComponent<ICollidersDisableEvent>())
        entry.disabledToken = notifier->OnCollidersDisableObjectEvent().AddListener(
            this, [this](engine::GameObject* go) { Unregister(go); });
    _detectedBodies.push_back(entry);
    UpdateState();
}

void TrainBag::OnTriggerExit(engine::Collider* other) {
    if (other) Unregister(other->gameObject());
}

void TrainBag::Unregister(engine::GameObject* go) {
    const bool dropped = DropLost();
    engine::Rigidbody* body = go ? go->GetComponent<engine::Rigidbody>() : nullptr;
    auto it = std::find_if(_detectedBodies.begin(), _detectedBodies.end(),
                           [body](const Detected& d) { return body && d.body.Get() == body; });
    if (it == _detectedBodies.end()) {
        if (dropped) UpdateState();
        return;
    }
    Forget(static_cast<std::size_t>(it - _detectedBodies.begin()));
    UpdateState();
}

void TrainBag::Forget(std::size_t index) {
    // Copied because the erase destroys the element, while its token is still needed to
    // unsubscribe.
    Detected entry = _detectedBodies[index];
    _detectedBodies.erase(_detectedBodies.begin() + static_cast<std::ptrdiff_t>(index));
    if (entry.disabledToken == 0) return;
    if (engine::Rigidbody* body = entry.body.Get())
        if (auto* notifier = body->gameObject()->GetComponent<ICollidersDisableEvent>())
            notifier->OnCollidersDisableObjectEvent().RemoveListener(entry.disabledToken);
}

bool TrainBag::DropLost() {
    bool any = false;
    // Runs from the back, since Forget erases the entry and shifts the later ones down.
    for (std::size_t i = _detectedBodies.size(); i-- > 0;)
        if (Lost(_detectedBodies[i].body.Get())) {
            Forget(i);
            any = true;
        }
    return any;
}

// Catches bodies that were destroyed or deactivated without an exit being reported.
void TrainBag::Update() {
    if (DropLost()) UpdateState();
}

void TrainBag::UpdateState() {
    const int count = DetectedCount();
    OnDetectedBodiesCountChangedToEvent.Invoke(count);
    // With 3 expected, going from 2 to 3 runs onFilled and back to 2 runs onNotFilled; other
    // counts raise only the count event.
    const bool filled = count == static_cast<int>(expectedBodiesInside.size());
    if (filled == _isFilled) return;
    _isFilled = filled;
    (filled ? onFilled : onNotFilled).Invoke();
}

void TrainBag::SetDetectedBodiesActive(bool active) {
    // Works on a copy, because switching an object can call back into Unregister and change the
    // list during the loop.
    const std::vector<Detected> bodies = _detectedBodies;
    for (const Detected& d : bodies)
        if (engine::Rigidbody* body = d.body.Get()) body->gameObject()->SetActive(active);
}

void TrainBag::OnDestroy() {
    // The stored callbacks capture this, so they must be removed before the object goes.
    // UpdateState is not called, so listeners hear nothing of it.
    while (!_detectedBodies.empty())
        Forget(_detectedBodies.size() - 1);
}

} // namespace game
