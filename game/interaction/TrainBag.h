#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace game {

// A trigger volume on the train that counts which of a set of expected bodies lie in it (the
// stock a player is meant to keep on board) and says when all of them are in.
//
// Bodies are held by weak handle: one destroyed or switched off inside raises no exit, so it is
// dropped (and the count told) at the bag's next frame or contact, whichever comes first, and
// the bag never stays filled with loot that is gone.
class TrainBag : public engine::Behaviour {
public:
    // The number of detected bodies, after every addition and removal.
    engine::Event<int> OnDetectedBodiesCountChangedToEvent;

    // ---- Designer values ----
    std::vector<engine::Ref<engine::Rigidbody>> expectedBodiesInside;
    engine::Action onFilled;
    engine::Action onNotFilled;

    int DetectedCount() const { return static_cast<int>(_detectedBodies.size()); }
    bool IsFilled() const { return _isFilled; }
    // Shows or hides the scene object of every detected body.
    void SetDetectedBodiesActive(bool active);

    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void OnDestroy() override;

private:
    struct Detected {
        engine::Ref<engine::Rigidbody> body;
        // The subscription to the body's colliders-disabled notification, or 0.
        engine::ListenerToken disabledToken = 0;
    };

    void Unregister(engine::GameObject* go);
    void Forget(std::size_t index);
    // Drops bodies gone or switched off; true when any was.
    bool DropLost();
    bool IsExpected(const engine::Rigidbody* body) const;
    bool IsDetected(const engine::Rigidbody* body) const;
    void UpdateState();

    std::vector<Detected> _detectedBodies;
    bool _isFilled = false;
};

} // namespace game
