#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/economy/IStoreObject.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace game {

class Interactive;
class ItemConfig;

// A store shelf selling one item kind for money: the price floats above it as "$" and the kind's
// base price, and a purchase throws a new item of the kind out at the spawn point.
class StoreItem : public engine::Behaviour, public IStoreObject {
public:
    StoreItem() { SetFramePhases(0); }

    engine::Ref<Interactive> interactive;
    ItemConfig* itemConfig = nullptr;
    // Where the bought item appears; its up and forward give the throw. None: the shelf itself.
    TransformRef spawnpoint;
    engine::Ref<engine::TextMeshPro> priceText;
    // Sells once, then removes its own object.
    bool isDisposable = false;

    bool HasSold() const { return _hasSold; }

    // Nothing happens unless the kind is for sale, the money wallet covers the price and a
    // disposable shelf has not sold yet. Then: the money is taken, the item made and thrown
    // (a force over one physics step), a disposable shelf goes, and "buy_item" plays. An item
    // that cannot be made gives the money back, with a log line and no sound.
    void Buy() override;
    bool AvailableToBuy() override { return true; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static constexpr float kThrowUp = 1000.0f;
    static constexpr float kThrowForward = 2500.0f;

private:
    bool _hasSold = false;
};

} // namespace game
