#pragma once

#include "engine/core/Component.h"

namespace game {

class Interactive;
class ItemsContainer;
struct InteractionData;

// Opens its container on the container panel at every interaction with its interactive.
class InteractiveItemsContainer : public engine::Behaviour {
public:
    engine::Ref<ItemsContainer> itemsContainer;
    engine::Ref<Interactive> interactive;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnInteraction(InteractionData data);
};

} // namespace game
