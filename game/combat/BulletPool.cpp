/*
 * Queues hidden bullets made at start and hands them out first in, first out.
 */
#include "game/combat/BulletPool.h"

#include "game/combat/Bullet.h"
#include "engine/core/GameObject.h"

namespace game {

void BulletPool::Start() {
    for (int i = 0; i < poolSize; ++i) {
        Bullet* bullet = MakeBullet(transform());
        // Every round uses the same template, so one failure ends the filling.
        if (!bullet) return;
        // Hiding cancels the lifetime timer, so a queued bullet does not expire.
        bullet->Hide();
        bulletPool.emplace_back(bullet);
    }
}

Bullet* BulletPool::GetBullet() {
    while (!bulletPool.empty()) {
        Bullet* bullet = bulletPool.front().Get();
        bulletPool.pop_front();
        // Still hidden, so the caller has to show it; entries destroyed while queued are skipped.
        if (bullet) return bullet;
    }
    return MakeBullet(nullptr);
}

void BulletPool::ReturnBullet(Bullet* bullet) {
    if (!bullet) return;
    bullet->ResetPhysics();
    bullet->ResetTransform();
    bullet->Hide();
    bulletPool.emplace_back(bullet);
}

Bullet* BulletPool::MakeBullet(engine::Transform* parent) {
    if (bulletPrefab.empty()) return nullptr;
    return engine::Templates::Instantiate<Bullet>(bulletPrefab.name, parent);
}

} // namespace game
