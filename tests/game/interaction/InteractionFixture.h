#pragma once

#include "game/toolkit/AToggleableEnabled.h"
#include "game/interaction/HoldBeforeInteractionHandler.h"
#include "game/interaction/HoldToInteractionHandler.h"
#include "game/interaction/InteractionInput.h"
#include "game/interaction/InteractionItemType.h"
#include "game/interaction/InteractionPossibilityProvider.h"
#include "game/interaction/InteractionsHandleMediator.h"
#include "game/interaction/Interactive.h"
#include "game/interaction/MouseData.h"
#include "game/interaction/MultipleClicksInteractionHandler.h"
#include "game/interaction/PlayerCrosshair.h"
#include "game/interaction/SingleClickInteractionHandler.h"
#include "game/toolkit/GameAssets.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace interaction_test {

// The whole interaction path as a scene would hold it: a view at head height looking along +Z
// with the crosshair, the held-stack holder, the master switch, the possibility provider, the
// E key, the router and the four handlers, created in that order (so each frame casts first,
// then clears the cache, then reads the key, then routes). Boxes are put in front of it.
class InteractionTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        game::RegisterAssetTypes();
    }

    void BuildRig() {
        view = Make("View");
        view->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        engine::BuildScope scope;
        crosshair = view->AddComponent<game::PlayerCrosshair>();
        crosshair->rayCastSettings.originTransform = view->transform();
        crosshair->rayCastSettings.distance = 3.0f;
        view->AddComponent<game::MouseData>();
        masterSwitch = view->AddComponent<game::AToggleableEnabled>();
        holder = view->AddComponent<game::SelectedVolumeController>();
        provider = view->AddComponent<game::InteractionPossibilityProvider>();
        provider->playerCrosshair = crosshair;
        provider->interactionSwitch = masterSwitch;
        provider->selectedVolumeController = holder;
        auto* router = Make("Interaction");
        input = router->AddComponent<game::InteractionInput>();
        input->interactKey = engine::KeyCode::E;
        mediator = router->AddComponent<game::InteractionsHandleMediator>();
        mediator->input = input;
        mediator->interactionPossibilityProvider = provider;
        router->AddComponent<game::SingleClickInteractionHandler>();
        multipleClicks = router->AddComponent<game::MultipleClicksInteractionHandler>();
        router->AddComponent<game::HoldToInteractionHandler>();
        holdBefore = router->AddComponent<game::HoldBeforeInteractionHandler>();
    }

    // A usable box whose centre is at `position`, configured before its creation step; its
    // executions are counted in `executions[name]` and its last data kept in `lastData`.
    game::Interactive* MakeBox(const std::string& boxName, glm::vec3 position,
                               const std::function<void(game::Interactive&)>& configure = {}) {
        auto* go = Make(boxName);
        go->transform()->SetPosition(position);
        game::Interactive* interactive = nullptr;
        {
            engine::BuildScope scope;
            go->AddComponent<engine::BoxCollider>();
            interactive = go->AddComponent<game::Interactive>();
            if (configure) configure(*interactive);
        }
        interactive->OnInteraction.AddListener([this, boxName](game::InteractionData data) {
            ++executions[boxName];
            lastData = data;
        });
        return interactive;
    }

    // Turns the view toward a point.
    void LookAt(glm::vec3 point) {
        view->transform()->SetRotation(engine::Quat::LookRotation(point - view->transform()->position()));
    }

    // Holds an item of a kind carrying the given tags (none for an empty hand).
    std::shared_ptr<game::ItemInstance> Hold(std::vector<game::InteractionItemType*> tags) {
        auto* kind =
            engine::AssetDatabase::Create<game::ItemConfig>("Test/Kind" + std::to_string(kindCounter++));
        kind->InteractionItemTypes = std::move(tags);
        auto item = kind->CreateInstance();
        holder->SetNewVolume(std::make_shared<game::ItemsVolume>(item, 1));
        return item;
    }
    game::InteractionItemType* Tag(const std::string& tagName) {
        return engine::AssetDatabase::Create<game::InteractionItemType>("Test/Tag" + tagName);
    }

    void Press() { engine::ScriptedInput::Press(engine::KeyCode::E); }
    void Release() { engine::ScriptedInput::Release(engine::KeyCode::E); }
    void Tap() { engine::ScriptedInput::Tap(engine::KeyCode::E); }

    int ErrorsContaining(const std::string& fragment) const {
        int n = 0;
        for (auto& e : engine::Log::Entries())
            if (e.level == engine::LogLevel::Error && e.message.find(fragment) != std::string::npos) ++n;
        return n;
    }

    engine::GameObject* view = nullptr;
    game::PlayerCrosshair* crosshair = nullptr;
    game::AToggleableEnabled* masterSwitch = nullptr;
    game::SelectedVolumeController* holder = nullptr;
    game::InteractionPossibilityProvider* provider = nullptr;
    game::InteractionInput* input = nullptr;
    game::InteractionsHandleMediator* mediator = nullptr;
    game::MultipleClicksInteractionHandler* multipleClicks = nullptr;
    game::HoldBeforeInteractionHandler* holdBefore = nullptr;
    std::map<std::string, int> executions;
    game::InteractionData lastData;
    int kindCounter = 0;
};

} // namespace interaction_test
