// Every hit the player deals: processors rewriting the record, the target taking the final amount,
// the applied event; and the training dummy's history.
#include "game/combat/ActiveDamageProcessorsRegistry.h"
#include "game/combat/DamageDummy.h"
#include "game/combat/DamageHandler.h"
#include "tests/game/combat/CombatFixture.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace combat_tests {
namespace {

using game::DamageInfo;
using game::DamageType;

// A processor whose rewrite is given by the test.
class ScriptedProcessor : public engine::Behaviour, public game::IDamageProcessor {
public:
    // Must be set before the first hit, as calling an empty std::function throws.
    std::function<DamageInfo(DamageInfo)> rewrite;
    DamageInfo ProcessDamage(game::IDamageable*, DamageInfo info) override { return rewrite(info); }
};

// A target whose TakeDamage does nothing, as the bank door's explosion observer.
class DeafTarget : public engine::Behaviour, public game::IDamageable {
public:
    void TakeDamage(float) override {}
};

class DamagePipeline : public CombatFixture {
protected:
    // Registers at once, so the order of calls to this helper is the order in which the rewrites
    // run.
    ScriptedProcessor* AddProcessor(std::function<DamageInfo(DamageInfo)> rewrite) {
        auto* p = Make("Processor")->AddComponent<ScriptedProcessor>();
        p->rewrite = std::move(rewrite);
        game::ActiveDamageProcessorsRegistry::Register(p);
        return p;
    }
    // Call it once per test, since a second listener would record each hit twice. The listener
    // captures the fixture itself, so it must not outlive the test; the reset in TearDown drops
    // it.
    void ListenToApplied() {
        game::DamageHandler::OnDamageAppliedEvent.AddListener([this](game::IDamageable* t, DamageInfo i) {
            appliedTargets.push_back(t);
            applied.push_back(i);
        });
    }
    // Filled together with `applied`, so the same index in both lists means the same hit.
    std::vector<game::IDamageable*> appliedTargets;
    std::vector<DamageInfo> applied;
};

// The list grows from none to two processors while the target stays the same, so `back()` is the
// amount of the latest hit.
TEST_F(DamagePipeline, NoneOneAndTwoProcessorsRewriteTheRecordInRegistrationOrder) {
    auto* target = Make("Target")->AddComponent<RecordingTarget>();
    ListenToApplied();

    game::DamageHandler::ApplyDamage(target, {35.0f, DamageType::Ranged, false});
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(target->taken, std::vector<float>{35.0f}) << "no processor: the amount as given";
    EXPECT_EQ(applied[0].DamageType, DamageType::Ranged);
    EXPECT_EQ(appliedTargets[0], target);

    // The first doubles and turns the hit into an explosion; the second sees that rewrite.
    AddProcessor([](DamageInfo i) {
        i.Damage *= 2;
        i.DamageType = DamageType::Explosion;
        return i;
    });
    // 10 goes in as melee, and 20 comes out as an explosion.
    game::DamageHandler::ApplyDamage(target, {10.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 20.0f);
    EXPECT_EQ(applied.back().DamageType, DamageType::Explosion);

    AddProcessor([](DamageInfo i) {
        // The -1 is a trap for a wrong order. Only a record already turned into an explosion is
        // doubled, so 10 becomes 20 and then 40; had this processor been given the melee record as
        // first made, the target would not see 40.
        i.Damage = i.DamageType == DamageType::Explosion ? i.Damage * 2 : -1.0f;
        i.IsTowardsPlayer = true;
        return i;
    });
    game::DamageHandler::ApplyDamage(target, {10.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 40.0f) << "two doublings: four times the amount";
    EXPECT_FLOAT_EQ(applied.back().Damage, 40.0f) << "the event carries the final record";
    EXPECT_TRUE(applied.back().IsTowardsPlayer);
    // Three hits by now, and three events: none lost and none raised twice.
    EXPECT_EQ(target->taken.size(), applied.size());
}

// The event comes from the handler and carries the amount that was dealt, so it does not depend on
// what the target does with it.
TEST_F(DamagePipeline, ATargetThatIgnoresTheHitStillRaisesTheEvent) {
    auto* deaf = Make("Door observer")->AddComponent<DeafTarget>();
    ListenToApplied();
    game::DamageHandler::ApplyDamage(deaf, {50.0f, DamageType::Explosion, false});
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_FLOAT_EQ(applied[0].Damage, 50.0f);
}

TEST_F(DamagePipeline, ProcessorsChangingTheListMidHitAndDestroyedProcessorsAreSafe) {
    auto* target = Make("Target")->AddComponent<RecordingTarget>();
    ScriptedProcessor* late = nullptr;
    // The first processor unregisters itself and registers another while the list is walked.
    ScriptedProcessor* first = nullptr;
    // `first` and `late` are captured by reference because neither has its final value yet; both
    // are set before the first hit calls the lambda.
    first = AddProcessor([&](DamageInfo i) {
        game::ActiveDamageProcessorsRegistry::UnRegister(first);
        game::ActiveDamageProcessorsRegistry::Register(late);
        i.Damage += 1;
        return i;
    });
    // Made without AddProcessor, which would have registered it before the hit that is meant to do
    // so.
    late = Make("Late")->AddComponent<ScriptedProcessor>();
    late->rewrite = [](DamageInfo i) {
        i.Damage *= 10;
        return i;
    };
    // 1 + 1 = 2. Had the late processor joined in during this same hit, the result would be 20.
    game::DamageHandler::ApplyDamage(target, {1.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 2.0f) << "a change mid-hit takes effect from the next hit";
    // Now only the late one runs: 1 * 10 = 10. With the first still in the list its extra 1 would
    // show in the result.
    game::DamageHandler::ApplyDamage(target, {1.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 10.0f);

    // The registry has not been told, so it still has an entry for a processor that is gone. The
    // next hit must stay at 3 and not become 30.
    engine::Object::Destroy(late->gameObject());
    Frame();
    game::DamageHandler::ApplyDamage(target, {3.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 3.0f) << "a processor destroyed without unregistering is skipped";
}

// Both a processor and a listener are in place before the reset. If the first survived, the target
// would take 0 instead of 7; if the second did, `applied` would hold an entry.
TEST_F(DamagePipeline, ResetForgetsProcessorsAndListeners) {
    auto* target = Make("Target")->AddComponent<RecordingTarget>();
    AddProcessor([](DamageInfo i) {
        i.Damage = 0;
        return i;
    });
    ListenToApplied();
    game::DamageHandler::ResetRunState();
    game::DamageHandler::ApplyDamage(target, {7.0f, DamageType::Melee, false});
    EXPECT_FLOAT_EQ(target->taken.back(), 7.0f);
    EXPECT_TRUE(applied.empty());
}

// One row: `kept` lists the surviving amounts from oldest to newest, and `shown` is the text after
// the last hit.
struct DummyCase {
    int historyLength;
    std::vector<float> hits;
    std::vector<float> kept;
    std::string shown;
};

TEST_F(DamagePipeline, DummyKeepsTheMostRecentAmountsAndShowsTheLast) {
    // With room for 3, the hits 1, 2, 3, 4 push out the 1. A length of 0 keeps nothing, yet the
    // text still follows the last hit. The other rows leave the history part empty, and show that
    // amounts print without padding: "35" and "0.1".
    const DummyCase cases[] = {
        {3, {1, 2, 3, 4}, {2, 3, 4}, "4"},
        {0, {1, 2}, {}, "2"},
        {5, {12.5f, 35}, {12.5f, 35}, "35"},
        {2, {0.1f}, {0.1f}, "0.1"},
    };
    for (const auto& c : cases) {
        auto* go = Make("Dummy");
        auto* text = go->AddComponent<engine::Text>();
        auto* dummy = go->AddComponent<game::DamageDummy>();
        dummy->damageText = text;
        // Set before the first hit, since the length decides what is kept as the hits come in.
        dummy->damageHistoryLength = c.historyLength;
        for (float h : c.hits)
            game::DamageHandler::ApplyDamage(dummy, {h, DamageType::Melee, false});
        EXPECT_EQ(dummy->LastDamageHistory(), c.kept) << "length " << c.historyLength;
        EXPECT_EQ(text->text, c.shown);
    }
}

} // namespace
} // namespace combat_tests
