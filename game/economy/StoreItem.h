#pragma once

#include "game/toolkit/TransformRef.h"
#include "game/economy/IStoreObject.h"
#include "engine/core/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>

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

    // Nothing happens unless the kind is for sale, the money wallet covers the price, a
    // disposable shelf has not sold yet and the shelf has not sold in this frame. Then: the money
    // is taken, the item made and thrown, a disposable shelf goes, and "buy_item" plays. An item
    // that cannot be made gives the money back, with a log line and no sound.
    //
    // One sale a frame: the interact key and the buy key are one key, so one press reaches the
    // shelf through its own interaction and through the buy prompt, and must buy once.
    void Buy() override;
    bool AvailableToBuy() override { return true; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The throw, in metres per second, whatever the item weighs: a gentle toss out of the
    // shelf toward the customer that lands it a couple of metres away.
    static constexpr float kThrowUp = 2.0f;
    static constexpr float kThrowForward = 2.5f;

private:
    bool _hasSold = false;
    // The frame of the last sale, and whether there was one.
    std::uint64_t _soldInFrame = 0;
    bool _hasSoldOnce = false;
};

} // namespace game
