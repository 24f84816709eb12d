/*
 * Ties an audio source to the healing manager's static events: the start event plays it, and both
 * the stopped and finished events stop it. Subscriptions last from Awake to OnDestroy, and the
 * source reference is read afresh at each event.
 */
#include "game/presentation/HealingSound.h"

#include "game/player/HealingManager.h"
#include "engine/core/Log.h"

namespace game {

void HealingSound::Awake() {
    HealingManager::OnHealingStartedEvent.AddListener(this, &HealingSound::StartHealingSound);
    HealingManager::OnHealingStoppedEvent.AddListener(this, &HealingSound::StopHealingSound);
    HealingManager::OnHealingFinishedEvent.AddListener(this, &HealingSound::StopHealingSound);
}

// The events are static and not owned by this object, so each addition in Awake needs its matching
// removal here.
void HealingSound::OnDestroy() {
    HealingManager::OnHealingStartedEvent.RemoveListener(this, &HealingSound::StartHealingSound);
    HealingManager::OnHealingStoppedEvent.RemoveListener(this, &HealingSound::StopHealingSound);
    HealingManager::OnHealingFinishedEvent.RemoveListener(this, &HealingSound::StopHealingSound);
}

void HealingSound::StartHealingSound() {
    engine::AudioSource* source = healingAudioSource.Get();
    if (!source) {
        engine::Log::Info("12", this);
        return;
    }
    source->Play();
}

void HealingSound::StopHealingSound() {
    engine::AudioSource* source = healingAudioSource.Get();
    if (!source) {
        engine::Log::Info("1", this);
        return;
    }
    source->Stop();
}

} // namespace game
