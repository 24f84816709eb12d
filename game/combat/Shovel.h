#pragma once

#include "game/combat/Tool.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace game {

class Item3DView;
class PlayerAttackTrigger;

// The shovel in the player's hand, on the shovel item's hand view. Holding the use button
// swings it once per `attackRate`: in first person its own hit box opens until it hits or the
// swing's animation event closes it; seen from behind, the body's melee trigger strikes.
class Shovel : public Tool, public engine::AnimationEventReceiver {
public:
    engine::Ref<Item3DView> item3DView;
    engine::Ref<engine::Animator> animator;
    float attackRate = 1.0f;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> wooshClip;
    // The first-person hit box.
    engine::Ref<PlayerAttackTrigger> attackTrigger;
    float damage = 35.0f;
    // How long the body's melee trigger stays open in the third-person swing.
    float attackDuration = 0.3f;
    std::string firstPersonAnimationTrigger;
    std::string thirdPersonAnimationTrigger;
    float _attackTimer = 0.0f;

    // Base Show and Hide, with the touch use button.
    void Show() override;
    void Hide() override;
    void Use() override;
    // Animation events of the first-person swing; they act only in the first-person view.
    void ShowAttackTrigger();
    void HideAttackTrigger();
    // The animator on the shovel's object calls the two above by name.
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    void Start() override;
    void Update() override;

private:
    bool IsThirdPerson() const;
    void Attack();
};

} // namespace game
