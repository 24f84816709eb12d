#pragma once

#include "game/items/inventory/ItemsVolume.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace game {

class HealingItemConfigExtension;
class PlayerHealth;
class SelectedVolumeController;

// Healing from the hand: while the heal input is held and the held stack is a healing item, a
// progress fills over the item's healing time, then one unit is used and the player healed by
// the item's amount. Letting go, or any change of the held stack (another slot, a unit gone),
// interrupts it. A completed heal raises the stopped event (the unit leaving the stack) and then
// the finished one; holding on starts the next heal in the next frame.
//
// The four events are static, so the sound and the panel need no reference; they are told
// synchronously and must not start or stop healing from inside.
class HealingManager : public engine::Behaviour {
public:
    // The manager created last; never cleared (reads none once destroyed).
    static HealingManager* Instance() { return instance_.Get(); }

    static inline engine::Event<> OnHealingStartedEvent;
    static inline engine::Event<> OnHealingFinishedEvent;
    static inline engine::Event<> OnHealingStoppedEvent;
    static inline engine::Event<> OnHealingProgressUpdatedEvent;

    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<SelectedVolumeController> selectedVolumeController;

    // 0 to 1 through the current heal.
    float HealingProgress() const { return _healingProgress; }
    bool HealingActive() const { return _healingActive; }

    // Nothing while a heal runs, with an empty hand or with an item that does not heal.
    void TryStartHealing();
    // Interrupts a running heal; nothing otherwise.
    void StopHealing();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // What lasts a run: the static events.
    static void ResetStatics();

private:
    void SetHealingProgress(float progress);
    engine::Routine HealingRoutine(ItemsVolumePtr held, const HealingItemConfigExtension* healing);
    void FinishHealing(const ItemsVolumePtr& held, const HealingItemConfigExtension& healing);

    static inline engine::Ref<HealingManager> instance_;
    float _healingProgress = 0.0f;
    bool _healingActive = false;
};

} // namespace game
