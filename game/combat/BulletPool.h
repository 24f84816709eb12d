#pragma once

#include "engine/core/Component.h"
#include "engine/core/Templates.h"

#include <deque>

namespace game {

class Bullet;

// Bullets made up front for reuse. No shot takes from it: every shot makes its bullets afresh
// and each destroys itself.
class BulletPool : public engine::Behaviour {
public:
    BulletPool() { SetFramePhases(0); }

    static BulletPool* Instance() { return instance_.Get(); }

    engine::TemplateRef bulletPrefab;
    int poolSize = 20;

    // A queued bullet, or a new one (not kept) once the queue is empty.
    Bullet* GetBullet();
    // Still, at the origin, hidden and queued again.
    void ReturnBullet(Bullet* bullet);
    int QueuedCount() const { return static_cast<int>(bulletPool.size()); }

    void Awake() override { instance_.Reset(this); }
    void Start() override;

private:
    Bullet* MakeBullet(engine::Transform* parent);

    std::deque<engine::Ref<Bullet>> bulletPool;
    static inline engine::Ref<BulletPool> instance_;
};

} // namespace game
