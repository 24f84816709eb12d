#include "game/player/PlayerHealth.h"

#include "game/player/PlayerArmorInventory.h"
#include "game/presentation/UIManager.h"

namespace game {

void PlayerHealth::Awake() {
    if (::game::HealthContainer* container = HealthContainer.Get()) {
        container->OnUnAlive.AddListener(this, &PlayerHealth::HandleContainerUnAlive);
        container->OnHealthUpdated.AddListener(this, &PlayerHealth::UpdateHealthbar);
    }
    PlayerArmorInventory::OnUpdatedEvent.AddListener(this, &PlayerHealth::ApplyArmor);
}

void PlayerHealth::Start() {
    // The armour inventory announces itself once when it is created; if that came before this
    // component listened, the multiplier is set here instead.
    ApplyArmor();
}

void PlayerHealth::OnDestroy() {
    PlayerArmorInventory::OnUpdatedEvent.RemoveListener(this, &PlayerHealth::ApplyArmor);
}

void PlayerHealth::ApplyArmor() {
    ::game::HealthContainer* container = HealthContainer.Get();
    PlayerArmorInventory* armor = ArmorInventory.Get();
    if (!armor) armor = PlayerArmorInventory::Instance.Get();
    if (!container || !armor) return;
    // Unclamped: armour above 100 turns hits into heals (up to the maximum).
    container->SetDamageMultiplier(1.0f - static_cast<float>(armor->GetCombinedArmorPoints()) / 100.0f);
}

void PlayerHealth::HandleContainerUnAlive() {
    if (_reviving) {
        _diedWhileReviving = true;
        return;
    }
    ::game::HealthContainer* container = HealthContainer.Get();
    // One pass per revival, so a fraction of 0 or less uses the revivals up in a loop and then
    // dies, rather than nesting one call per revival.
    while (container && AutoReviveConfig.CanAutoRevive && _autoReviveCounter < AutoReviveConfig.MaxReviveTimes) {
        ++_autoReviveCounter;
        _reviving = true;
        _diedWhileReviving = false;
        container->ResetHealth();
        container->SetHealthLeft(container->HealthLeft() * AutoReviveConfig.MaxHealthPercentOnRevive);
        _reviving = false;
        if (!_diedWhileReviving) return;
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
