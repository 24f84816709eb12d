/*
 * Drives the bar's visibility, fill and orientation, the first two on calls from the enemy's
 * health.
 */
#include "game/combat/EnemyHealthbar.h"

#include "game/player/Player.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void EnemyHealthbar::Show() {
    gameObject()->SetActive(true);
}

void EnemyHealthbar::Hide() {
    gameObject()->SetActive(false);
}

void EnemyHealthbar::UpdateHealthBar(float currentHealth, float maxHealth) {
    // 30 of 120 points fill a quarter; a maximum of zero shows an empty bar instead of dividing by
    // it.
    if (engine::Image* image = bar.Get()) image->SetFillAmount(maxHealth != 0.0f ? currentHealth / maxHealth : 0.0f);
}

void EnemyHealthbar::LateUpdate() {
    Player* player = Player::Instance();
    engine::Camera* camera = player ? player->Camera.Get() : nullptr;
    if (!camera) return;
    transform()->SetRotation(camera->transform()->rotation());
}

} // namespace game
