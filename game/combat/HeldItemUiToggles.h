#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

class ItemConfig;
class ItemsVolume;
class SelectedVolumeController;

// Shows parts of the screen while a particular kind of item is held: the objects of `uiObjects`
// are active exactly when the held stack is valid, not empty, and passes Shows.
class HeldItemUiToggle : public engine::Behaviour {
public:
    HeldItemUiToggle() { SetFramePhases(0); }

    std::vector<engine::Ref<engine::GameObject>> uiObjects;
    engine::Ref<SelectedVolumeController> selectedVolumeController;

    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

protected:
    virtual bool Shows(const ItemsVolume& held) const = 0;

private:
    bool _listening = false;
};

// While a revolver item (or one deriving from it) is held.
class RevolverUi : public HeldItemUiToggle {
protected:
    bool Shows(const ItemsVolume& held) const override;
};

// While an item whose kind heals (a healing extension) is held.
class BondageUi : public HeldItemUiToggle {
protected:
    bool Shows(const ItemsVolume& held) const override;
};

// While an item of one of `itemConfigs` is held.
class ItemsSpecificUi : public HeldItemUiToggle {
public:
    std::vector<ItemConfig*> itemConfigs;

protected:
    bool Shows(const ItemsVolume& held) const override;
};

} // namespace game
