#pragma once

#include "game/interaction/InteractionData.h"
#include "game/services/IAdCompletionListener.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Interactive;
class Spawner;

// A chest that gives its loot once the player has watched a rewarded advertisement: using it asks
// for one, and only an advertisement watched to the end opens it. A finite chest opens once and
// its interaction stays voted off; an infinite one asks again at every use and spawns its loot at
// every counted advertisement.
//
// The advertising wrapper holds the chest by handle: a chest removed with its section while the
// advertisement plays is never called back.
class ChestObject : public engine::Behaviour, public IAdCompletionListener {
public:
    ChestObject() { SetFramePhases(0); }

    // After each opening, once the loot is placed and onOpenedEvent has run.
    engine::Event<> OnOpenedEvent;
    engine::Ref<Interactive> interactive;
    engine::Ref<Spawner> lootSpawner;
    bool isChestInfinite = false;
    // Designer-bound; runs before OnOpenedEvent.
    engine::Action onOpenedEvent;

    Spawner* LootSpawner() const { return lootSpawner.Get(); }
    bool WasOpened() const { return _wasOpened; }

    void OnAdStarted() override {}
    // Opens the chest unless a finite one is already open.
    void OnShownCounted() override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnInteraction(InteractionData data);
    void TryOpen();
    void Open();

    bool _wasOpened = false;
};

} // namespace game
