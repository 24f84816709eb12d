// Healing: passive healing after a quiet spell, and healing from a healing item held with the
// heal input, with its events, panel and sound.
#include "game/items/HealingItemConfigExtension.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/inventory/ItemsVolume.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "game/player/HealingManager.h"
#include "game/player/HealthContainer.h"
#include "game/player/PassiveHealing.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/presentation/HealingSound.h"
#include "game/presentation/HealingUi.h"
#include "tests/game/player/PlayerFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace player_tests {
namespace {

using engine::GameObject;

// Steps scripted time against two setups and compares the health left with values worked out by
// hand. The passive tests build a bare object from a health container and the component that
// refills it, hit it, and stop the clock short of or past the delay. The held tests share a
// fixture that wires a whole player, so that a touch press ends in the healing manager taking
// units from the selected stack and refilling the container. The manager's events go into one log,
// so a test can check their order beside the stack count, the health and the panel.
class PassiveHealingTest : public testing_support::SceneFixture {};

// Ticks come once a second from the component's start; hits land between ticks, so the first
// heal after the delay is the first tick after it has run out.
TEST_F(PassiveHealingTest, HealsOnEachTickOnceTheDelayAfterTheLastHitHasRunOut) {
    // Checks are listed in rising time, because the clock below is moved forward by the difference
    // between one time and the next.
    struct Check {
        float at;     // seconds since the start
        float health; // expected then
    };
    struct Case {
        const char* what;
        float secondHitAt; // 0: none
        std::vector<Check> checks;
    };
    // First case: the hit at 0.5 s leaves 50 and the delay ends at 5.5 s, so the ticks at 6, 7, 8
    // and 9 s add 2 each and 9.1 s reads 58. Second case: the hit at 3.5 s leaves 40 and moves the
    // end of the delay to 8.5 s, so the first heal is the tick at 9 s. The times sit about 0.1 s
    // off a tick or a deadline, which keeps frame rounding from deciding the result.
    const Case cases[] = {
        {"one hit at 0.5 s", 0.0f, {{5.4f, 50.0f}, {6.1f, 52.0f}, {7.1f, 54.0f}, {9.1f, 58.0f}}},
        {"a second hit at 3.5 s restarts the delay", 3.5f, {{8.4f, 40.0f}, {9.1f, 42.0f}, {10.1f, 44.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = Make("Player");
        game::HealthContainer* health = nullptr;
        {
            engine::BuildScope scope;
            health = go->AddComponent<game::HealthContainer>();
            auto* passive = go->AddComponent<game::PassiveHealing>();
            passive->healthContainer = health;
            passive->healDelayAfterDamage = 5.0f;
            passive->healingSpeed = 2.0f;
        }
        float now = 0.0f;
        // Turns absolute times into steps, so the table can speak in seconds since the start: from
        // 0.5 to 5.4 it steps 4.9. A time earlier than the current one would give a negative step.
        auto until = [&](float t) {
            Step(t - now);
            now = t;
        };
        until(0.5f);
        health->TakeDamage(50.0f);
        if (c.secondHitAt > 0.0f) {
            until(c.secondHitAt);
            health->TakeDamage(10.0f);
        }
        for (const Check& check : c.checks) {
            until(check.at);
            EXPECT_FLOAT_EQ(health->GetHealthLeft(), check.health) << "at " << check.at << " s";
        }
        // Each case needs its own player, as ticks are counted from the component's start; the
        // frame lets the old one go before the next is made.
        engine::Object::Destroy(go);
        Frame();
    }
}

// Three seconds pass while the component is off, more than enough for several ticks, and health
// stays at 50. No time is stepped between enabling and the last check, so the 5 points can only
// come from the enabling itself and not from a later tick.
TEST_F(PassiveHealingTest, DisabledItDoesNotHealAndEnabledAgainItHealsAtOnce) {
    GameObject* go = Make("Player");
    game::HealthContainer* health = nullptr;
    game::PassiveHealing* passive = nullptr;
    {
        engine::BuildScope scope;
        health = go->AddComponent<game::HealthContainer>();
        passive = go->AddComponent<game::PassiveHealing>();
        passive->healthContainer = health;
        passive->healDelayAfterDamage = 1.0f;
        passive->healingSpeed = 5.0f;
    }
    Frame();
    health->TakeDamage(50.0f);
    Step(1.5f); // the delay has run out; the next tick is at 2 s
    EXPECT_FLOAT_EQ(health->GetHealthLeft(), 50.0f);
    passive->SetEnabled(false);
    Step(3.0f);
    EXPECT_FLOAT_EQ(health->GetHealthLeft(), 50.0f);
    passive->SetEnabled(true);
    EXPECT_FLOAT_EQ(health->GetHealthLeft(), 55.0f);
}

// The player with its health, a held-stack holder holding a stack of a healing kind (2 s, 25),
// the healing manager, its panel and its sound. The heal input is the touch button "Healing".
class HeldHealing : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        MakeGround();
        body = MakeBody();
        engine::BuildScope scope;
        container = body.root->AddComponent<game::HealthContainer>();
        auto* health = body.root->AddComponent<game::PlayerHealth>();
        health->HealthContainer = container;
        auto* player = body.root->AddComponent<game::Player>();
        player->PlayerController = body.controller;
        player->PlayerHealth = health;
        hand = body.root->AddComponent<game::SelectedVolumeController>();
        manager = body.root->AddComponent<game::HealingManager>();
        manager->playerHealth = health;
        manager->selectedVolumeController = hand;

        // The panel and its fill image hang below the object that carries the component, so hiding
        // the panel leaves the component's own object active.
        GameObject* ui = Make("Healing UI");
        panelUi = ui->AddComponent<game::HealingUi>();
        panel = Make("Healing Panel", ui->transform());
        panelUi->healingInfoPanel = panel;
        panelUi->healingProgressImage = Make("Fill", panel->transform())->AddComponent<engine::Image>();

        healingKind = Kind("Bandage", 2.0f, 25.0f);
        stack = std::make_shared<game::ItemsVolume>(healingKind->CreateInstance(), 3);
        hand->SetNewVolume(stack);

        // The events are static members of the manager, so they can be told apart by address. All
        // of them write to the same log, which is what makes the order between different events
        // visible.
        for (auto* e : {&game::HealingManager::OnHealingStartedEvent, &game::HealingManager::OnHealingStoppedEvent,
                        &game::HealingManager::OnHealingFinishedEvent}) {
            const char* name = e == &game::HealingManager::OnHealingStartedEvent   ? "started"
                               : e == &game::HealingManager::OnHealingStoppedEvent ? "stopped"
                                                                                    : "finished";
            e->AddListener([this, name] { events.Add(name); });
        }
    }
    // Makes an item kind under a fresh asset path. A negative time leaves out the healing
    // extension and so gives a plain item; zero or more adds one. The counter goes up once per
    // asset, not once per kind: the bandage made in the set-up takes "Bandage0" and "Extension1",
    // and a rope made after it becomes "Rope2".
    game::ItemConfig* Kind(const char* name, float time, float amount) {
        auto* k = engine::AssetDatabase::Create<game::ItemConfig>(std::string("Test/Healing/") + name +
                                                                  std::to_string(kinds++));
        k->ID = game::ItemConfig::NewGuidText();
        k->PublicName = name;
        k->StackSize = 10;
        if (time >= 0.0f) {
            auto* healing = engine::AssetDatabase::Create<game::HealingItemConfigExtension>(
                std::string("Test/Healing/Extension") + std::to_string(kinds++));
            healing->HealingTime = time;
            healing->HealingAmount = amount;
            k->Extensions = {healing};
        }
        return k;
    }
    void Hold() { engine::ScriptedInput::PressTouch("Healing"); }
    void Let() { engine::ScriptedInput::ReleaseTouch("Healing"); }
    bool PanelShown() const { return panel->activeSelf(); }

    Body body;
    game::HealthContainer* container = nullptr;
    game::SelectedVolumeController* hand = nullptr;
    game::HealingManager* manager = nullptr;
    game::HealingUi* panelUi = nullptr;
    GameObject* panel = nullptr;
    game::ItemConfig* healingKind = nullptr;
    game::ItemsVolumePtr stack;
    testing_support::CallLog events;
    int kinds = 0;
};

TEST_F(HeldHealing, HoldingHealsOneUnitAfterTheItemsTimeAndGoesOnUntilTheStackIsEmpty) {
    // Health is full from the first frame, so the hit has to come after it to count.
    Frame();
    // Leaves 10 of 100, low enough for three heals of 25 to be seen in full: 35, 60, 85. With less
    // damage the later ones would run into the maximum and hide a wrong amount.
    container->TakeDamage(90.0f);
    EXPECT_FALSE(PanelShown());
    Hold();
    Step(1.0f);
    EXPECT_TRUE(PanelShown());
    // One second of the item's two gives 0.5; the tolerance allows for time advancing in whole
    // frames.
    EXPECT_NEAR(manager->HealingProgress(), 0.5f, 0.05f);
    EXPECT_EQ(stack->Count(), 3) << "nothing used before the item's time";
    Step(1.1f);
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 35.0f);
    EXPECT_EQ(events.Joined(), "started stopped finished started")
        << "a completed heal: stopped, then finished; held on, the next one starts";
    // The button is never let go, so the following heals run back to back. The steps add up to 6.3
    // s against the 6 s that three heals take, which leaves room for the frames lost between them.
    Step(2.1f);
    EXPECT_EQ(stack->Count(), 1);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 60.0f);
    Step(2.1f);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 85.0f);
    // Longer than one more heal would take, with the button still down, so a heal started from the
    // empty stack would have finished by now.
    Step(3.0f);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 85.0f) << "an empty stack heals nothing more";
    EXPECT_FALSE(manager->HealingActive());
    EXPECT_FALSE(PanelShown());
    Let();
}

TEST_F(HeldHealing, ReleasedEarlyOrInterruptedByAnotherSlotItUsesNothing) {
    struct Case {
        const char* what;
        bool switchSlot;
    };
    // Both cases stop three quarters of the way through a two-second heal, and both must look the
    // same from outside: a stop with no finish after it.
    for (const Case& c : {Case{"released at 1.5 s", false}, Case{"another slot held at 1.5 s", true}}) {
        SCOPED_TRACE(c.what);
        events.Clear();
        // A new stack goes into the hand each time, because the switching case leaves the rope
        // there.
        stack = std::make_shared<game::ItemsVolume>(healingKind->CreateInstance(), 3);
        hand->SetNewVolume(stack);
        Frame();
        container->ResetHealth();
        container->TakeDamage(50.0f);
        Hold();
        Step(1.5f);
        // The rope has no healing extension, so although the button stays down in this case, no
        // second "started" can follow the stop.
        if (c.switchSlot)
            hand->SetNewVolume(std::make_shared<game::ItemsVolume>(Kind("Rope", -1.0f, 0.0f)->CreateInstance(), 1));
        else
            Let();
        Frame();
        EXPECT_EQ(events.Joined(), "started stopped");
        EXPECT_FALSE(manager->HealingActive());
        EXPECT_FALSE(PanelShown());
        if (c.switchSlot) Let();
        // Brings the total to 2.5 s, past the item's time, so a heal that was only hidden and not
        // cancelled would show up as a used unit or added health.
        Step(1.0f);
        EXPECT_EQ(stack->Count(), 3);
        EXPECT_FLOAT_EQ(container->GetHealthLeft(), 50.0f);
    }
}

TEST_F(HeldHealing, ANonHealingItemDoesNothingAndAtFullHealthAHealStillUsesTheUnit) {
    auto plain = std::make_shared<game::ItemsVolume>(Kind("Rope", -1.0f, 0.0f)->CreateInstance(), 2);
    hand->SetNewVolume(plain);
    Frame();
    Hold();
    Step(3.0f);
    EXPECT_EQ(plain->Count(), 2);
    EXPECT_TRUE(events.calls.empty());

    // The button has been down since the rope was in hand. Swapping in the bandages is enough to
    // start a heal, with no new press, and 2.2 s is time for exactly one.
    hand->SetNewVolume(stack);
    Step(2.2f);
    EXPECT_EQ(stack->Count(), 2);
    EXPECT_FLOAT_EQ(container->GetHealthLeft(), 100.0f);
    Let();
}

TEST_F(HeldHealing, WithoutASourceTheHealingSoundWritesItsNumbersAndNothingElse) {
    GameObject* go = Make("Healing Sound");
    auto* sound = go->AddComponent<game::HealingSound>();
    Frame();
    // Cleared after the first frame, so that messages from starting up don't count. The whole list
    // is compared, in order, so one extra entry, such as a complaint about the absent source,
    // fails the test.
    engine::Log::Clear();
    sound->StartHealingSound();
    sound->StopHealingSound();
    std::vector<std::string> messages;
    for (const auto& e : engine::Log::Entries())
        messages.push_back(e.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"12", "1"}));
}

} // namespace
} // namespace player_tests
