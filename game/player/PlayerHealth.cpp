#include "game/player/PlayerHealth.h"

#include "game/presentation/UIManager.h"

namespace game {

void PlayerHealth::Awake() {
    if (::game::HealthContainer* container = HealthContainer.Get()) {
        container->OnUnAlive.AddListener(this, &PlayerHealth::HandleContainerUnAlive);
        container->OnHealthUpdated.AddListener(this, &PlayerHealth::UpdateHealthbar);
    }
}

void PlayerHealth::HandleContainerUnAlive() {
    ::game::HealthContainer* container = HealthContainer.Get();
    if (container && AutoReviveConfig.CanAutoRevive && _autoReviveCounter < AutoReviveConfig.MaxReviveTimes) {
        ++_autoReviveCounter;
        container->ResetHealth();
        // A fraction of 0 or less kills again at once, and the next revival is tried the same way.
        container->SetHealthLeft(container->HealthLeft() * AutoReviveConfig.MaxHealthPercentOnRevive);
        return;
    }
    OnUnAliveEvent.Invoke();
}

void PlayerHealth::HandleRespawn() {
    if (::game::HealthContainer* container = HealthContainer.Get()) container->ResetHealth();
    UpdateHealthbar();
    OnRespawnEvent.Invoke();
}

void PlayerHealth::UpdateHealthbar() {
    ::game::HealthContainer* container = HealthContainer.Get();
    UIManager* ui = UIManager::Instance();
    if (!container || !ui) return;
    if (::game::GamePanel* panel = ui->GamePanel.Get())
        panel->UpdateHealthbar(container->HealthLeft(), container->GetMaxHealth());
}

} // namespace game
