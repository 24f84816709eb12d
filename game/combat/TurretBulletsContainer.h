#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <memory>

namespace game {

class TurretBulletsContainerInstance;
class WorldItemObject;

// On an ammunition box's world object: binds the box item its world item holds and shows its
// bullet count. A box whose world item holds no box instance shows nothing and feeds no turret.
class TurretBulletsContainer : public engine::Behaviour {
public:
    TurretBulletsContainer() { SetFramePhases(0); }

    engine::Ref<WorldItemObject> worldItemObject;
    engine::Ref<engine::TextMeshPro> bulletsLeftText;

    // The bound box's count, 0 while unbound; setting it writes the box (which tells its
    // listeners) and does nothing while unbound.
    int BulletsLeft() const;
    void SetBulletsLeft(int value);
    bool IsBound() const { return _turretBulletsContainerInstance != nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void UpdateText();

    std::shared_ptr<TurretBulletsContainerInstance> _turretBulletsContainerInstance;
    engine::ListenerToken _bulletsToken = 0;
    bool _listeningToItem = false;
};

} // namespace game
