/*
 * Checks how an interactive object runs, refuses and limits its interactions. Most tests call the
 * component directly, so the outcome depends on it alone; one builds the whole rig and taps the
 * key, so the press has to travel through crosshair, provider and router. Results are read back
 * from a call log, from counters bumped by listeners, or from the engine's error log.
 */
#include "game/interaction/OnInteractionEvent.h"
#include "tests/game/interaction/InteractionFixture.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::CallLog;

namespace {

using interaction_test::InteractionTest;

// Records its own step so the order of the whole interaction can be read from one log.
class RecordingInteractive : public Interactive {
public:
    // Must be set before the first interaction, because InteractBehaviour uses it without a null
    // check.
    CallLog* log = nullptr;
    void InteractBehaviour(InteractionData data) override {
        (void)data;
        log->Add("InteractBehaviour");
    }
};

TEST_F(InteractionTest, ExecuteInteractionRunsItsStepsInOrderAndThenVotesItselfOff) {
    CallLog log;
    // The lambda bounds the build scope: both fields are assigned while it is open, and it closes
    // on return, before the frame below runs.
    auto* interactive = [&] {
        engine::BuildScope scope;
        auto* i = Make("Lever")->AddComponent<RecordingInteractive>();
        i->log = &log;
        i->disableAfterInteraction = true;
        return i;
    }();
    Frame(); // first-frame step: the switch takes its state
    ASSERT_TRUE(interactive->IsEnabled());
    // Subscribed in reverse of the expected order, so only the component's own order counts.
    interactive->OnToggledEvent.AddListener([&](bool on) { log.Add(on ? "on" : "off"); });
    interactive->OnInteraction.AddListener([&](InteractionData) { log.Add("OnInteraction"); });
    interactive->OnInteractionWith.AddListener([&](Interactive* self) {
        EXPECT_EQ(self, interactive);
        log.Add("OnInteractionWith");
    });
    interactive->OnInteractionNoData.AddListener([&] { log.Add("OnInteractionNoData"); });
    interactive->onInteraction.AddListener([&] { log.Add("onInteraction"); });
    auto* kind = engine::AssetDatabase::Create<ItemConfig>("Test/Wrench");
    auto item = kind->CreateInstance();
    item->OnInteractedWithItemEvent.AddListener([&](ItemInstance* used) {
        EXPECT_EQ(used, item.get());
        log.Add("item");
    });

    // The item's own event comes after all four of the component's events, and the switch goes off
    // last, so listeners still run while the object is enabled.
    interactive->ExecuteInteraction(InteractionData(item, glm::vec3(0.0f)));

    EXPECT_EQ(log.Joined(),
              "InteractBehaviour onInteraction OnInteractionNoData OnInteractionWith OnInteraction item off");
    EXPECT_FALSE(interactive->InteractionsEnabled());

    // Called directly, it runs even with the switch off; TryToInteract does not.
    log.Clear();
    interactive->TryToInteract(InteractionData());
    EXPECT_EQ(log.Joined(), "");
    // Default data carries no item, so "item" is missing from this log, and the switch is already
    // off, so no second "off" appears.
    interactive->ExecuteInteraction(InteractionData());
    EXPECT_EQ(log.Joined(),
              "InteractBehaviour onInteraction OnInteractionNoData OnInteractionWith OnInteraction");
}

TEST_F(InteractionTest, ADisableAfterInteractionObjectWorksOnceThenIsNoLongerUsable) {
    BuildRig();
    // The centre lies two units ahead of the view at the same height, within the crosshair's cast
    // distance of 3.
    auto* box = MakeBox("Crate", {0, 1, 2}, [](Interactive& i) { i.disableAfterInteraction = true; });
    // The first tap executes and switches the box off; the second finds it off, so the count stays
    // at 1. The frames in between let each tap be handled as a separate press.
    for (int press = 0; press < 2; ++press) {
        Tap();
        Frames(3);
    }
    EXPECT_EQ(executions["Crate"], 1);
    Interactive* pointed = nullptr;
    // The provider still reports the box it points at while refusing it, so a false result does
    // not mean that nothing was hit.
    EXPECT_FALSE(provider->CanInteract(pointed));
    EXPECT_EQ(pointed, box);
    EXPECT_FALSE(box->GetIsHoveredOver());
}

TEST_F(InteractionTest, RequiredTypeListsAreReplacedOrShared) {
    auto* interactive = Make("Door")->AddComponent<Interactive>();
    auto* key = engine::AssetDatabase::Create<InteractionItemType>("Test/Key");
    auto* card = engine::AssetDatabase::Create<InteractionItemType>("Test/Card");

    interactive->SetRequiredType(key, true);
    EXPECT_TRUE(interactive->RequiresThisType(key));
    // A null type with the requirement on drops the key and leaves an empty list: some item is
    // required, but no particular kind.
    interactive->SetRequiredType(nullptr, true);
    EXPECT_TRUE(interactive->GetRequiresItemToInteract());
    EXPECT_TRUE(interactive->requiredItemTypes->empty());

    auto shared = std::make_shared<std::vector<InteractionItemType*>>();
    interactive->SetRequiredTypes(shared, true);
    shared->push_back(card); // the caller's later edit is the requirement
    EXPECT_TRUE(interactive->RequiresThisType(card));
    EXPECT_FALSE(interactive->RequiresThisType(key));
}

TEST_F(InteractionTest, OnInteractionEventHonoursSingleUseAndTheSpecificTool) {
    auto* go = Make("Chest");
    auto* interactive = go->AddComponent<Interactive>();
    auto* hammer = engine::AssetDatabase::Create<ItemConfig>("Test/Hammer");
    auto* saw = engine::AssetDatabase::Create<ItemConfig>("Test/Saw");
    int singleFired = 0, toolFired = 0;
    {
        engine::BuildScope scope;
        auto* single = go->AddComponent<OnInteractionEvent>();
        single->interactive = interactive;
        single->singleUse = true;
        single->onInteraction.AddListener([&] { ++singleFired; });
        auto* tool = go->AddComponent<OnInteractionEvent>();
        tool->interactive = interactive;
        tool->requiresSpecificTool = true;
        tool->specificTool = hammer;
        tool->onInteraction.AddListener([&] { ++toolFired; });
    }
    // Several interactions in one frame.
    interactive->ExecuteInteraction(InteractionData());                          // empty hand
    interactive->ExecuteInteraction(InteractionData(saw->CreateInstance(), {})); // another kind
    interactive->ExecuteInteraction(InteractionData(hammer->CreateInstance(), {}));
    // Both counters end at 1 for different reasons: single use counts one of the three calls,
    // while the tool event skips the empty hand and the saw and counts the hammer.
    EXPECT_EQ(singleFired, 1);
    EXPECT_EQ(toolFired, 1);
}

TEST_F(InteractionTest, StylesThatDivideReportANonPositiveDivisorWhenBuilt) {
    struct Case {
        InteractionType type;
        bool logged;
    };
    for (const Case& c :
         {Case{InteractionType::MultipleFastClicks, true}, Case{InteractionType::HoldBeforeInteract, true},
          Case{InteractionType::SingleClick, false}, Case{InteractionType::HoldToInteract, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Without clearing, the error from an earlier case would be counted in the next one.
        engine::Log::Clear();
        {
            engine::BuildScope scope; // the designer's values are in place when it is created
            Make("Box")->AddComponent<Interactive>()->interactionType = c.type; // settings left at 0
        }
        EXPECT_EQ(ErrorsContaining("above 0") == 1, c.logged);
    }
}

} // namespace
