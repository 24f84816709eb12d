// Bank vaults: the dial reads its sector, the code lock matches the last digits typed once, the
// code's digits cover their whole range, the right code typed on the dial (after stray digits)
// or an explosion opens the vault, the village's spawner makes distinct lots banks, and the bank
// zombie drops its note only when it really dies.
#include "game/combat/DamageHandler.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/ExplosionsCreator.h"
#include "game/combat/ZombieAI.h"
#include "game/interaction/DefaultDoor.h"
#include "game/interaction/GrabbableObject.h"
#include "game/interaction/Interactive.h"
#include "game/items/NoteItemInstance.h"
#include "game/world/BankDoorBehaviour.h"
#include "game/world/GoldBar.h"
#include "game/world/BankInitializer.h"
#include "game/world/BankZombie.h"
#include "game/world/DamagedByExplosionObserver.h"
#include "game/world/HouseThatCanBeBank.h"
#include "game/world/KeywordLock.h"
#include "game/world/NoteWorldItemObject.h"
#include "game/world/SafeDoorKeywordTyper.h"
#include "game/world/VillageBankSpawner.h"
#include "tests/game/world/WorldFixture.h"
#include "content/BankContent.h"
#include "content/Content.h"
#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

namespace world_tests {
namespace {

using engine::GameObject;

// Checks a chain in which typed characters reach a lock, the lock's match event opens a door, and
// a blast takes a second route to the same door. Three fixtures build on one another in scope:
// bare locks and dials, then a hand-wired vault with door, sensor and wreckage, then the bank lot
// instantiated from its registered template. Expected text is read back from the lock, listeners
// count or record events, and the shared log supplies warning and drop counts, so table-driven
// tests clear it before each row. Frames are run after setup or destruction before results are
// read.
std::size_t Logged(std::string_view text) {
    std::size_t n = 0;
    for (auto& e : engine::Log::Entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

// ---- The dial and the lock ----

class Banks : public WorldFixture {
protected:
    // A dial on a wheel the hands can grab, typing into `lock`.
    game::SafeDoorKeywordTyper* MakeDial(game::KeywordLock* lock) {
        GameObject* wheel = Make("Safe Dial");
        wheel->AddComponent<engine::BoxCollider>();
        auto* body = wheel->AddComponent<engine::Rigidbody>();
        // Kinematic, so physics leaves the wheel at the angle a test writes to its transform.
        body->SetIsKinematic(true);
        auto* grab = AddConfigured<game::GrabbableObject>(wheel, [](auto& g) { g.isStaticRotator = true; });
        // The typer sits on its own object and reads the wheel through references, so turning the
        // wheel does not turn the typer.
        return AddConfigured<game::SafeDoorKeywordTyper>(Make("Mount"), [&](auto& t) {
            t.keywordLock = lock;
            t.spinningGrabbable = grab;
            t.spinningObject = wheel->transform();
        });
    }

    // Turns the dial to `degrees` and lets it go, as the hands do.
    static void TurnAndLetGo(game::SafeDoorKeywordTyper* typer, float degrees) {
        // The angle must be set before the grab and release, because the character typed comes
        // from where the wheel stands. One grab and release adds one character: the vault test
        // turns the dial three times for "071" after "5593" and reads back "3071".
        typer->spinningObject.Get()->SetLocalEulerAngles({0.0f, 0.0f, degrees});
        game::GrabbableObject* grab = typer->spinningGrabbable.Get();
        grab->OnGrab();
        grab->Release();
    }

    static void Type(game::KeywordLock* lock, const std::string& digits) {
        for (char c : digits)
            lock->TypeChar(c);
    }

    game::KeywordLock* MakeLock(const std::string& keyword) {
        auto* lock = Make("Lock")->AddComponent<game::KeywordLock>();
        // The keyword also sets how much text the lock keeps: with "3071" the window holds four
        // characters.
        lock->AssignNewKeyword(keyword);
        return lock;
    }
};

// The index is the wrapped sum of angle and offset, divided by 36 and rounded down. For 10 with
// offset -20 the sum is -10, which wraps to 350 and gives 9; 100 with 720 wraps back to 100 and
// gives 2. Reversing takes the result from 9, so 35.9 degrees, sector 0, reads 9. Angles such as
// 35.9 and 36 sit on either side of a sector edge to pin down which sector owns it.
TEST_F(Banks, TheDialReadsTheSectorItStopsIn) {
    struct Case {
        float degrees, offset;
        bool reverse;
        int typedOffset;
        int index;
        char typed;
    };
    const Case cases[] = {
        // Ten sectors of 36 degrees, counted from the dial's zero.
        {0.0f, 0.0f, false, 0, 0, '0'},
        {35.9f, 0.0f, false, 0, 0, '0'},
        {36.0f, 0.0f, false, 0, 1, '1'},
        {359.0f, 0.0f, false, 0, 9, '9'},
        // Reversed, the same angles read from the other end.
        {35.9f, 0.0f, true, 0, 9, '9'},
        {36.0f, 0.0f, true, 0, 8, '8'},
        {359.0f, 0.0f, true, 0, 0, '0'},
        // An offset turns the zero; past either end the angle wraps round the dial.
        {10.0f, -20.0f, false, 0, 9, '9'},
        {350.0f, 20.0f, false, 0, 0, '0'},
        {10.0f, -380.0f, false, 0, 9, '9'},
        {100.0f, 720.0f, false, 0, 2, '2'},
        // The index offset: 9 + 1 is 10, of which the first character is typed.
        {359.0f, 0.0f, false, 1, 9, '1'},
        {0.0f, 0.0f, false, -1, 0, '-'},
    };
    // One lock serves all the rows, so its text grows from row to row. The keyword is all zeros
    // and the third row types a 1, which keeps the window from matching during the loop.
    game::KeywordLock* lock = MakeLock("0000000000000");
    game::SafeDoorKeywordTyper* typer = MakeDial(lock);
    Frame();
    for (const Case& c : cases) {
        typer->rotationOffset = c.offset;
        typer->reverseNumbers = c.reverse;
        typer->typedNumberToIndexOffset = c.typedOffset;
        typer->spinningObject.Get()->SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        // The index is read before the typed offset is applied: the last two rows expect 9 and 0
        // here although other characters are typed.
        EXPECT_EQ(typer->GetCurrentSectionIndex(), c.index) << c.degrees << " offset " << c.offset;
        TurnAndLetGo(typer, c.degrees);
        // Only the newest character belongs to this row. With index 0 and typed offset -1 the
        // number is -1, whose text starts with '-', so that is what gets typed.
        EXPECT_EQ(lock->GetTypedString().back(), c.typed) << c.degrees << " offset " << c.offset;
    }
}

// Follows the window through "930", "9307" and "3071": the oldest character falls off the front as
// the fifth arrives, so stray digits before the code do no harm.
TEST_F(Banks, TheLockMatchesTheLastDigitsTypedOnceUntilReset) {
    game::KeywordLock* lock = MakeLock("3071");
    std::vector<std::string> told;
    // Both listeners write to one list and read the lock's text at the moment they are called, so
    // the list proves the order of the events as well as the text visible during each. The text
    // already reads "3071" when the match is announced.
    lock->OnRightKeyTypedEvent.AddListener([&] { told.push_back("right:" + lock->GetTypedString()); });
    lock->OnTypedStringUpdatedEvent.AddListener([&] { told.push_back("typed:" + lock->GetTypedString()); });

    Type(lock, "930");
    EXPECT_EQ(lock->GetTypedString(), "930");
    Type(lock, "71");
    EXPECT_EQ(lock->GetTypedString(), "3071") << "the window keeps the last four";
    EXPECT_EQ(told, (std::vector<std::string>{"typed:9", "typed:93", "typed:930", "typed:9307", "right:3071",
                                              "typed:3071"}))
        << "the match is told before the text that completed it";

    told.clear();
    // The window passes through "0713", "7130" and "1307" and ends at "3071" again. Four entries
    // are the four text updates; a repeated match would add a fifth.
    Type(lock, "3071");
    EXPECT_EQ(told.size(), 4u) << "no second match before a reset";
    // Resetting clears both the text and the matched state, which lets the same code match again
    // below. ClearTypedCode, used at the end, clears the text alone.
    lock->ResetLock();
    EXPECT_EQ(lock->GetTypedString(), "");
    Type(lock, "307");
    EXPECT_FALSE(lock->KeywordGuessed()) << "a window shorter than the code is not compared";
    Type(lock, "1");
    EXPECT_TRUE(lock->KeywordGuessed());

    // Clearing the window leaves a matched lock matched.
    lock->ClearTypedCode();
    EXPECT_EQ(lock->GetTypedString(), "");
    EXPECT_TRUE(lock->KeywordGuessed());
}

TEST_F(Banks, TheCodeIsDrawnDigitByDigitOverTheWholeRange) {
    auto* bank = Make("Bank")->AddComponent<game::BankInitializer>();
    // The queued values replace random draws and are used in order, one per digit, so the code
    // must be "3071". This also pins the default length at four.
    engine::Random::QueueInts({3, 0, 7, 1});
    bank->GenerateNewBankCode();
    EXPECT_EQ(bank->BankCode(), "3071");

    // Both bounds come out: the top digit too.
    std::set<char> seen;
    // A long code makes a missing digit practically impossible: the chance that a given digit
    // never comes up in 400 even draws is 0.9 to the power 400, about 5e-19. The fixed seed keeps
    // the result the same on each run.
    bank->bankCodeLength = 400;
    engine::Random::InitState(11);
    bank->GenerateNewBankCode();
    for (char c : bank->BankCode())
        seen.insert(c);
    // Comparing whole sets checks two things at once: 0 and 9 are both reachable, and no character
    // outside the ten digits appears.
    EXPECT_EQ(seen, (std::set<char>{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));

    struct Case {
        int length, low, high;
        const char* pattern; // every digit within [first, last]
        std::size_t size;
        const char* warning;
    };
    // Bad settings still give a code that can be typed. Lengths 0 and -4 become one digit, bounds
    // 8 and 2 are exchanged so digits run from 2 to 8, and an upper bound of 200 is cut to 9.
    // Where both bounds are 7, the digit is known without queuing any draws.
    const Case cases[] = {
        {3, 7, 7, "77", 3, nullptr},
        {0, 7, 7, "77", 1, "below 1"},
        {-4, 7, 7, "77", 1, "below 1"},
        {5, 8, 2, "28", 5, "swapped"},
        {5, 4, 200, "49", 5, "cannot be typed"},
    };
    for (const Case& c : cases) {
        // The rows for lengths 0 and -4 expect the same warning, so without clearing the second
        // would count two.
        engine::Log::Clear();
        bank->bankCodeLength = c.length;
        bank->codeMinDigit = static_cast<std::uint8_t>(c.low);
        bank->codeMaxDigit = static_cast<std::uint8_t>(c.high);
        bank->GenerateNewBankCode();
        EXPECT_EQ(bank->BankCode().size(), c.size) << c.length;
        for (char digit : bank->BankCode()) {
            // The pattern is a pair of characters, lowest and highest, and digit characters
            // compare in numeric order, so "28" accepts '2' to '8'.
            EXPECT_GE(digit, c.pattern[0]) << bank->BankCode();
            EXPECT_LE(digit, c.pattern[1]) << bank->BankCode();
        }
        if (c.warning) {
            EXPECT_EQ(Warnings(c.warning), 1u) << c.warning;
        }
    }
}

// A vault as a bank holds one: the door (no handle), its lock and dial, the wall that senses
// explosions and the wreckage it shows.
class Vaults : public Banks {
protected:
    void SetUp() override {
        Banks::SetUp();
        GameObject* viewer = Make("Viewer");
        lock = MakeLock("3071");
        typer = MakeDial(lock);
        GameObject* leaf = Make("Vault Door");
        // The leaf is both the object carrying the door and the part it rotates. It is also the
        // object hidden after a blast, which is why tests read the door's own active state.
        door = AddConfigured<game::DefaultDoor>(leaf, [&](auto& d) { d.rotationTarget = leaf->transform(); });
        GameObject* wall = Make("Vault Wall");
        // The tests place their blasts relative to this wall: one at z 7 is two units away, one at
        // z 40 is thirty-five.
        wall->transform()->SetPosition({0.0f, 1.0f, 5.0f});
        wall->AddComponent<engine::BoxCollider>();
        sensor = wall->AddComponent<game::DamagedByExplosionObserver>();
        wreck = Make("Wreck");
        // Starts hidden, so finding it active later proves that the blast showed it.
        wreck->SetActive(false);
        AddConfigured<game::BankDoorBehaviour>(Make("Vault"), [&](auto& b) {
            b.explosionObserver = sensor;
            b.doorLock = lock;
            b.bunkerDoor = door;
            // The empty second entry checks that the swap passes over a missing reference and
            // still shows the wreck.
            b.showAfterExplosion = {wreck, nullptr};
            b.hideAfterExplosion = {leaf};
        });
        // Counts changes to open and ignores closing, so a door opened twice would show as 2 even
        // though IsOpen reads the same.
        door->OnSetOpened.AddListener([this](bool open) { openings += open ? 1 : 0; });
        auto* creator = AddConfigured<game::ExplosionsCreator>(Make("Explosions"), [](auto& e) {
            // With all bits set the mask admits every layer, so the wall needs no layer of its own
            // to be found.
            e.defaultMask = ~0;
            e.maxCollidersPerExplosion = 16;
        });
        (void)creator;
        (void)viewer;
        Frame();
    }

    // Aims at the middle of a sector, away from its edges, where rounding could tip the reading.
    // '3' becomes 3.5 times 36, or 126 degrees, which reads back as sector 3. This relies on the
    // dial's default zero and direction.
    void TypeOnDial(const std::string& digits) {
        for (char c : digits)
            TurnAndLetGo(typer, (static_cast<float>(c - '0') + 0.5f) * 36.0f);
    }

    // The call is static and takes no creator, so SetUp has to put one in the scene before any
    // test uses this.
    static void Blast(glm::vec3 at) { game::ExplosionsCreator::TryCreateExplosion(at, 4.0f, 150.0f, {}, false, nullptr); }

    game::KeywordLock* lock = nullptr;
    game::SafeDoorKeywordTyper* typer = nullptr;
    game::DefaultDoor* door = nullptr;
    game::DamagedByExplosionObserver* sensor = nullptr;
    GameObject* wreck = nullptr;
    int openings = 0;
};

TEST_F(Vaults, TheCodeTypedOnTheDialAfterStrayDigitsOpensTheDoorOnce) {
    // The last stray digit is also the first digit of the code. The three that follow move the
    // window from "5593" through "5930" and "9307" to "3071".
    TypeOnDial("5593");
    EXPECT_FALSE(door->IsOpen());
    TypeOnDial("071");
    EXPECT_EQ(lock->GetTypedString(), "3071");
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(openings, 1);
    Step(2.0f);
    // The window ends at the right code again, but the lock was not reset and stays matched, so
    // the door hears nothing new.
    TypeOnDial("3071");
    EXPECT_EQ(openings, 1) << "the lock reports one match";
    EXPECT_FALSE(wreck->activeSelf()) << "the code leaves no wreckage";
}

TEST_F(Vaults, AnExplosionAtTheWallBlowsTheDoorOpenAndLeavesItsWreck) {
    // No digit has been typed here, so the opening can only come from the sensor's side of the
    // wiring.
    Blast({0.0f, 1.0f, 7.0f});
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_EQ(lock->GetTypedString(), "") << "whatever the lock's state";

    // Far away, nothing reaches the sensor.
    wreck->SetActive(false);
    Blast({0.0f, 1.0f, 40.0f});
    EXPECT_FALSE(wreck->activeSelf());
}

// Keeps the wreckage swap independent of the opening: the door is already open by code, so no
// second opening is counted, yet the leaf must still vanish and the wreck appear.
TEST_F(Vaults, AnExplosionAtAnOpenDoorStillSwapsTheWreck) {
    TypeOnDial("3071");
    ASSERT_TRUE(door->IsOpen());
    Blast({0.0f, 1.0f, 7.0f});
    EXPECT_TRUE(door->IsOpen());
    EXPECT_EQ(openings, 1) << "an open door does not open again";
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_FALSE(door->gameObject()->activeSelf());
}

// Drawing one lot twice would leave fewer banks than asked for, so the exact count also proves the
// picks distinct. Asking for 7 of 5 turns all five and warns once; asking for 1 of 1 uses up the
// lots without a warning.
TEST_F(Banks, TheVillageMakesDistinctLotsBanksAndNoMoreThanItHas) {
    struct Case {
        int banks, lots, expected;
        bool warned;
    };
    for (const Case& c : {Case{2, 5, 2, false}, Case{0, 5, 0, false}, Case{7, 5, 5, true}, Case{1, 1, 1, false}}) {
        engine::Log::Clear();
        // Built afresh for each row. Objects of earlier rows stay in the scene, but the spawner is
        // handed just this row's lots and the counts below look at no others.
        std::vector<engine::Ref<game::HouseThatCanBeBank>> lots;
        std::vector<GameObject*> banks, houses;
        for (int i = 0; i < c.lots; ++i) {
            GameObject* house = Make("House");
            GameObject* bank = Make("Bank");
            // A lot starts as a house: house active, bank inactive. The check after spawning needs
            // the two to differ, so a lot with both showing or both hidden fails.
            bank->SetActive(false);
            houses.push_back(house);
            banks.push_back(bank);
            auto* lot = Make("Lot")->AddComponent<game::HouseThatCanBeBank>();
            lot->houseObject = house;
            lot->bankObject = bank;
            lots.emplace_back(lot);
        }
        auto* spawner = AddConfigured<game::VillageBankSpawner>(Make("Bank Spawner"), [&](auto& s) {
            s.housesThatCanBeBanks = lots;
            s.banksCount = c.banks;
        });
        spawner->Spawn();
        int made = 0;
        for (int i = 0; i < c.lots; ++i) {
            const bool isBank = banks[static_cast<std::size_t>(i)]->activeSelf();
            EXPECT_NE(isBank, houses[static_cast<std::size_t>(i)]->activeSelf()) << "one or the other";
            made += isBank ? 1 : 0;
        }
        EXPECT_EQ(made, c.expected) << c.banks << " of " << c.lots;
        EXPECT_EQ(Warnings("every lot becomes a bank"), c.warned ? 1u : 0u);
    }
}

// ---- The bank as authored ----

class AuthoredBanks : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The bank lot is instantiated by template name, so the content has to be registered
        // before a test body runs.
        content::RegisterAll();
    }

    static std::vector<game::NoteWorldItemObject*> Notes() {
        return engine::FindObjectsOfType<game::NoteWorldItemObject>();
    }
    // Sends the damage through the ordinary damage handler, so death takes the same path as in
    // play. The amount is far beyond what the zombie can survive, so one call is enough, as the
    // test confirms with IsDead.
    static void Kill(game::BankZombie* zombie) {
        game::DamageHandler::ApplyDamage(zombie->zombieAI.Get()->enemyHealth.Get(),
                                         {1e6f, game::DamageType::Ranged, false});
    }
};

// Follows one code from the bank that draws it to the lock's keyword, the zombie's drop and the
// text on the fallen note. All four must agree, or a player would read a code that does not open
// the vault.
TEST_F(AuthoredBanks, ALotMadeABankDrawsItsCodeAndItsZombieDropsItOnceWhenKilled) {
    GameObject* root = engine::Templates::Instantiate(content::kBankLotTemplate);
    ASSERT_NE(root, nullptr);
    auto* lot = root->GetComponent<game::HouseThatCanBeBank>();
    ASSERT_NE(lot, nullptr);
    Frame();
    EXPECT_FALSE(lot->IsBank()) << "authored a house";
    EXPECT_TRUE(engine::FindObjectsOfType<game::BankZombie>().empty()) << "an inactive bank sets nothing up";

    lot->MakeItBank();
    Frame();
    Frame();
    auto* bank = root->GetComponentInChildren<game::BankInitializer>();
    ASSERT_NE(bank, nullptr);
    // Copied, so later comparisons use the code as first drawn.
    const std::string code = bank->BankCode();
    ASSERT_EQ(code.size(), 4u);
    EXPECT_EQ(root->GetComponentInChildren<game::KeywordLock>()->keyword, code);
    const auto zombies = engine::FindObjectsOfType<game::BankZombie>();
    ASSERT_EQ(zombies.size(), 1u);
    game::BankZombie* zombie = zombies.front();
    EXPECT_EQ(zombie->DropItemInstance()->NoteContent, code);
    EXPECT_TRUE(zombie->transform()->IsChildOf(bank->zombiePoint.Get())) << "it goes with its bank";

    // Taken before the kill, because the spawn point belongs to the zombie and may not stay put
    // once it dies. The tolerance of 0.2 below leaves room for the note to move a little during
    // the frame.
    const glm::vec3 dropPoint = zombie->codeItemSpawnPoint.Get()->position();
    Kill(zombie);
    ASSERT_TRUE(zombie->zombieAI.Get()->IsDead());
    Frame();
    auto notes = Notes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.front()->NoteText(), code) << "the code is on the note's face";
    EXPECT_LT(glm::length(notes.front()->transform()->position() - dropPoint), 0.2f);
    EXPECT_EQ(Logged("Bank Zombie Drop Spawned"), 1u);

    // Killed again or taken away with its section, it drops nothing more.
    Kill(zombie);
    engine::Object::Destroy(zombie->gameObject());
    Frame();
    EXPECT_EQ(Notes().size(), 1u);
}

TEST_F(AuthoredBanks, ASectionRemovedWithItsBankZombieAliveDropsNoNote) {
    GameObject* section = Make("Section");
    // Instantiated under the section, so that destroying the section takes the lot and its zombie
    // along.
    GameObject* root = engine::Templates::Instantiate(content::kBankLotTemplate, section->transform());
    root->GetComponent<game::HouseThatCanBeBank>()->MakeItBank();
    Frame();
    Frame();
    // Without a living zombie at this point, finding no notes afterwards would prove nothing.
    ASSERT_EQ(engine::FindObjectsOfType<game::BankZombie>().size(), 1u);
    engine::Object::Destroy(section);
    Frame();
    Frame();
    EXPECT_TRUE(Notes().empty());
    // The log catches a note that was made during the removal and destroyed along with the
    // section, which a search of the scene would miss.
    EXPECT_EQ(Logged("Bank Zombie Drop Spawned"), 0u);
}

TEST_F(AuthoredBanks, TheVaultDoorHasNoHandleAndTheDialTypesEveryDigit) {
    GameObject* root = engine::Templates::Instantiate(content::kBankLotTemplate);
    root->GetComponent<game::HouseThatCanBeBank>()->MakeItBank();
    Frame();
    Frame();
    auto* typer = root->GetComponentInChildren<game::SafeDoorKeywordTyper>();
    ASSERT_NE(typer, nullptr);
    EXPECT_EQ(typer->sectionsCount, 10);
    // The sweep below expects ten plain sectors counted from zero, so the authored count and
    // offset are checked first.
    EXPECT_EQ(typer->rotationOffset, 0.0f);
    game::DefaultDoor* vault = nullptr;
    for (auto* door : root->GetComponentsInChildren<game::DefaultDoor>())
        if (door->gameObject()->name == "Vault Door") vault = door;
    ASSERT_NE(vault, nullptr);
    EXPECT_FALSE(vault->interactive) << "E never opens the vault";
    EXPECT_EQ(vault->gameObject()->GetComponentInChildren<game::Interactive>(), nullptr);

    std::set<int> digits;
    for (int i = 0; i < 10; ++i) {
        // Stops at the middle of each sector: 18, 54 and so on up to 342 degrees. Ten different
        // indices mean that no digit is out of the dial's reach.
        typer->spinningObject.Get()->SetLocalEulerAngles({0.0f, 0.0f, 36.0f * static_cast<float>(i) + 18.0f});
        digits.insert(typer->GetCurrentSectionIndex());
    }
    EXPECT_EQ(digits.size(), 10u);
}

TEST_F(AuthoredBanks, DynamiteByTheVaultWallBlowsItOpenAndGoldLiesInside) {
    GameObject* root = engine::Templates::Instantiate(content::kBankLotTemplate);
    root->GetComponent<game::HouseThatCanBeBank>()->MakeItBank();
    Frame();
    Frame();
    game::DefaultDoor* vault = nullptr;
    for (auto* door : root->GetComponentsInChildren<game::DefaultDoor>())
        if (door->gameObject()->name == "Vault Door") vault = door;
    ASSERT_NE(vault, nullptr);
    engine::Transform* bank = root->GetComponent<game::HouseThatCanBeBank>()->bankObject.Get()->transform();
    engine::Transform* doorway = bank->Find("Vault Doorway");
    ASSERT_NE(doorway, nullptr);

    // The gold lies beyond the vault's wall, in the back of the bank.
    int inside = 0;
    // The bar's position is brought into the bank's own space, so the comparison with the doorway
    // holds however the lot is placed or turned. A smaller z than the doorway's means behind the
    // wall.
    for (auto* bar : root->GetComponentsInChildren<game::GoldBar>())
        inside += bank->InverseTransformPoint(bar->transform()->position()).z < doorway->localPosition().z ? 1 : 0;
    EXPECT_GE(inside, 3);

    // The scene's explosion resolver as the game sets it up, and a stick going off a metre and a
    // half in front of the wall.
    AddConfigured<game::ExplosionsCreator>(Make("Explosions"), [](auto& e) {
        // Names specific layers instead of admitting all, so the test also shows that the authored
        // wall lies on a layer explosions can find.
        e.defaultMask = engine::LayerMask::GetMask("Default", "Enemy", "Items", "Interactable", "Train");
        e.maxCollidersPerExplosion = 64;
    });
    Frame();
    // The offset is added in the bank's space and then turned into a world position. Positive z is
    // the side away from the gold, so the blast goes off outside the vault.
    const glm::vec3 blast = bank->TransformPoint(doorway->localPosition() + glm::vec3(1.0f, 1.0f, 1.5f));
    game::ExplosionsCreator::TryCreateExplosion(blast, 4.0f, 150.0f, {}, false, nullptr);
    EXPECT_TRUE(vault->IsOpen());
    EXPECT_FALSE(vault->gameObject()->activeSelf()) << "the door is blown off";
    engine::Transform* wreck = bank->Find("Vault Wreckage");
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->gameObject()->activeSelf());
}

} // namespace
} // namespace world_tests
