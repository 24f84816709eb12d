/*
 * Checks how the money and bonds wallets load, change, store and announce their balance. A wallet
 * loads as it wakes; a deposit then changes the balance, writes it under saveKey, notifies the
 * listeners and runs OnDeposited last. Instance and listeners are static for each currency, so a
 * test that replaces a wallet calls ResetStatics first, unless it wants the newcomer treated as a
 * second copy. Most tests build a lone wallet, while the scene tests load a level with a wallet
 * and a display so that it can be loaded twice. The last test kills a child process to show that a
 * deposit is stored by the time it returns.
 */
#include "game/economy/CurrencyWalletExtensions.h"
#include "game/economy/MoneyWalletMediator.h"
#include "game/economy/MoneyWalletUI.h"
#include "tests/game/economy/EconomyFixture.h"
#include "engine/core/Format.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"

#include <climits>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace economy_tests {

// Each currency has statics of its own and needs its own reset. A wallet that still found an
// earlier Instance would take itself for a second copy and be removed.
void EconomyFixture::ResetStatics() {
    game::MoneyWallet::ResetForTests();
    game::BondsWallet::ResetForTests();
}

namespace {

using engine::PlayerPrefs;

// Records every notification with what the wallet and the store hold at that moment.
struct BalanceLog : testing_support::CallLog {
    // Only changes after this call are recorded. The listener holds a pointer to this log, so the
    // log must outlive the notifications. The fallback of -1 tells a missing key from a stored 0.
    void Watch(const std::string& key) {
        game::MoneyWallet::OnBalanceUpdatedEvent.AddListener([this, key] {
            Add(engine::Format("updated {0} stored {1}", game::MoneyWallet::Instance()->GetBalance(),
                               PlayerPrefs::GetInt(key, -1)));
        });
    }
};

// Writes the OnDeposited hook into the same log as the notifications, so that one joined string
// shows their order. Without a log it behaves like a plain wallet.
class RecordingMoneyWallet : public game::MoneyWallet {
public:
    testing_support::CallLog* log = nullptr;

protected:
    void OnDeposited(int amount) override {
        if (log) log->Add(engine::Format("deposited {0} balance {1}", amount, GetBalance()));
    }
};

using WalletTest = EconomyFixture;

TEST_F(WalletTest, LoadsTheStoredBalanceOrTheDefault) {
    PlayerPrefs::SetInt("money", 40);
    // The stored 40 wins over the default of 7; the bonds wallet below finds no key and takes its
    // 7.
    EXPECT_EQ(MakeWallet("money", 7)->GetBalance(), 40);
    ResetStatics();
    EXPECT_EQ(MakeWallet<game::BondsWallet>("bonds", 7)->GetBalance(), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("bonds")); // loading writes nothing
}

TEST_F(WalletTest, ADepositSetsStoresNotifiesThenRunsOnDeposited) {
    BalanceLog log;
    RecordingMoneyWallet* wallet;
    {
        // The wallet wakes and loads when this scope closes. Setting the key and adding the
        // listener inside it lets the load use the right key and be heard.
        engine::BuildScope scope;
        wallet = Make("Wallet")->AddComponent<RecordingMoneyWallet>();
        wallet->saveKey = "money";
        wallet->log = &log;
        log.Watch("money");
    }
    ASSERT_EQ(log.Joined(), "updated 0 stored -1"); // the load notifies and writes nothing
    log.Clear();

    wallet->Deposite(250);
    // The store already holds 250 when the listener runs, so a listener may read the saved value
    // and get the new one.
    EXPECT_EQ(log.Joined(), "updated 250 stored 250 deposited 250 balance 250");
    EXPECT_EQ(wallet->GetBalance(), 250);
}

TEST_F(WalletTest, WithdrawalsAsATable) {
    enum Op { Try, Force };
    struct Case {
        const char* what;
        Op op;
        int amount;
        bool result; // for TryWithdraw
        int balance;
        int notifications;
    };
    // Each row starts from 100. A try is all or nothing, so 101 changes nothing; a force takes
    // what is there, so 500 leaves 0 and not -400. The result column is not read for the force
    // rows.
    const Case cases[] = {
        {"try the whole balance", Try, 100, true, 0, 1},
        {"try a part", Try, 30, true, 70, 1},
        {"try one more than the balance", Try, 101, false, 100, 0},
        {"force less than the balance", Force, 30, true, 70, 1},
        {"force more than the balance", Force, 500, true, 0, 1},
        {"force the largest amount", Force, INT_MAX, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetStatics();
        PlayerPrefs::SetInt("money", 100);
        game::MoneyWallet* wallet = MakeWallet("money");
        int notified = 0;
        // Added after the load, so the load's own notification is not counted and a refused row
        // can end at 0.
        game::MoneyWallet::OnBalanceUpdatedEvent.AddListener([&] { ++notified; });
        // A refused withdrawal must not write: with the key gone, any write would show.
        PlayerPrefs::DeleteKey("money");

        // Asking must not take anything, or the balance below would be wrong. For a force of 500
        // the answer is no, and the withdrawal still goes through.
        EXPECT_EQ(wallet->CanWithdraw(c.amount), 100 >= c.amount);
        if (c.op == Try)
            EXPECT_EQ(wallet->TryWithdraw(c.amount), c.result);
        else
            wallet->ForceWithdraw(c.amount);
        EXPECT_EQ(wallet->GetBalance(), c.balance);
        EXPECT_EQ(notified, c.notifications);
        // The fallback of -1 keeps a missing key apart from the 0 that emptying the wallet stores.
        if (c.notifications)
            EXPECT_EQ(PlayerPrefs::GetInt("money", -1), c.balance);
        else
            EXPECT_FALSE(PlayerPrefs::HasKey("money"));
        engine::Object::Destroy(wallet->gameObject());
        Frame();
    }
}

TEST_F(WalletTest, DepositsSaturateAtTheLargestBalance) {
    game::MoneyWallet* wallet = MakeWallet("money", INT_MAX - 10);
    // Only 10 of the 100 fit below INT_MAX. The other 90 are dropped instead of wrapping the
    // balance round to a negative number.
    wallet->Deposite(100);
    EXPECT_EQ(wallet->GetBalance(), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("money"), INT_MAX);
    wallet->Deposite(INT_MAX);
    EXPECT_EQ(wallet->GetBalance(), INT_MAX);
    EXPECT_TRUE(wallet->TryWithdraw(INT_MAX));
    EXPECT_EQ(wallet->GetBalance(), 0);
}

TEST_F(WalletTest, ADontSaveWalletStartsAtItsDefaultAndNeverTouchesTheStore) {
    // Unlike any balance this wallet reaches, so a read or a write of the store would show.
    PlayerPrefs::SetInt("money", 999);
    game::MoneyWallet* wallet = MakeWallet("money", 5, true);
    EXPECT_EQ(wallet->GetBalance(), 5);
    wallet->Deposite(10);
    wallet->ForceWithdraw(1);
    // With nothing saved, reloading falls back to the default: 5 + 10 - 1 = 14 is given up for 5.
    wallet->ReLoad();
    EXPECT_EQ(wallet->GetBalance(), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 999);
}

TEST_F(WalletTest, ReLoadReadsTheStoreAgain) {
    game::MoneyWallet* wallet = MakeWallet("money");
    wallet->Deposite(20);
    PlayerPrefs::DeleteAll(); // cleared behind its back: memory keeps the balance ...
    EXPECT_EQ(wallet->GetBalance(), 20);
    wallet->ReLoad(); // ... until it is read again
    EXPECT_EQ(wallet->GetBalance(), 0);
}

TEST_F(WalletTest, FormatsWithAndWithoutPrefixAndPostfix) {
    game::BondsWallet* wallet = MakeWallet<game::BondsWallet>("bonds");
    wallet->textPrefix = "<";
    wallet->textPostfix = " B";
    wallet->Deposite(250);
    struct Case {
        float amount;
        bool flag;
        const char* text;
    };
    // The flag switches the prefix and the postfix together. Amounts arrive as floats but print as
    // plain whole numbers: 1234567 appears in full, not in exponent form.
    const Case cases[] = {
        {250.0f, true, "<250 B"}, {250.0f, false, "250"}, {1234567.0f, false, "1234567"},
        {0.0f, true, "<0 B"},     {-40.0f, false, "-40"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wallet->GetStringForAmount(c.amount, c.flag), c.text) << c.amount << " " << c.flag;
    // Text is wrapped as it stands; no number is looked for in it.
    EXPECT_EQ(wallet->GetStringForAmount(std::string("x7"), true), "<x7 B");
    EXPECT_EQ(wallet->GetStringForAmount(std::string("x7"), false), "x7");

    using game::CurrencyWalletExtensions;
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(250, wallet, true), "<250 B");
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(250, wallet, false), "250");
    // Without a wallet there is no prefix or postfix to take, so the flag makes no difference.
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(250, nullptr, true), "250");
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(std::string("Free"), wallet, true), "<Free B");
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(std::string("Free"), wallet, false), "Free");
    EXPECT_EQ(CurrencyWalletExtensions::ToCurrencyString(std::string("Free"), nullptr, true), "Free");
}

TEST_F(WalletTest, TheMediatorReachesTheMoneyWallet) {
    auto* mediator = Make("Buttons")->AddComponent<game::MoneyWalletMediator>();
    mediator->Deposite(5); // no wallet yet: nothing happens
    // Zero is within even an empty balance, so the refusal comes from the missing wallet and not
    // from a shortage.
    EXPECT_FALSE(mediator->TryWithdraw(0));
    // Made after the mediator, which must therefore look the wallet up later than its own
    // start-up.
    game::MoneyWallet* wallet = MakeWallet("money");
    mediator->Deposite(5);
    EXPECT_TRUE(mediator->TryWithdraw(5));
    EXPECT_FALSE(mediator->TryWithdraw(1));
    EXPECT_EQ(wallet->GetBalance(), 0);
}

// The two currencies share their code but never their statics: each wallet is its own
// Instance, tells only its own listeners, and a second copy of one removes only itself.
TEST_F(WalletTest, MoneyAndBondsKeepTheirOwnInstanceAndNotification) {
    game::MoneyWallet* money;
    game::BondsWallet* bonds;
    {
        engine::BuildScope scope; // on one object, as the game holds them
        auto* holder = engine::GameObject::Create("Wallets");
        money = holder->AddComponent<game::MoneyWallet>();
        money->saveKey = "money";
        bonds = holder->AddComponent<game::BondsWallet>();
        bonds->saveKey = "bonds";
    }
    ASSERT_EQ(game::MoneyWallet::Instance(), money);
    ASSERT_EQ(game::BondsWallet::Instance(), bonds);
    // The listeners join after both wallets have loaded, so the log begins with the deposits.
    testing_support::CallLog log;
    game::MoneyWallet::OnBalanceUpdatedEvent.AddListener([&] { log.Add("money"); });
    game::BondsWallet::OnBalanceUpdatedEvent.AddListener([&] { log.Add("bonds"); });

    bonds->Deposite(3);
    money->Deposite(40);
    bonds->ForceWithdraw(1);
    EXPECT_EQ(log.Joined(), "bonds money bonds");
    EXPECT_EQ(PlayerPrefs::GetInt("bonds"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("money"), 40);

    // Held by a weak handle because the copy is about to be removed. Had it loaded the stored 2,
    // its notification would have added a fourth word to the log.
    engine::Ref<game::BondsWallet> copy(MakeWallet<game::BondsWallet>("bonds", 0, false, "Later Bonds"));
    Frame();
    EXPECT_FALSE(copy);
    EXPECT_EQ(game::BondsWallet::Instance(), bonds);
    EXPECT_EQ(game::MoneyWallet::Instance(), money);
    EXPECT_EQ(bonds->GetBalance(), 2);
    EXPECT_EQ(log.Joined(), "bonds money bonds") << "the copy neither loaded nor notified";
}

// A scene holding a money wallet and a display of it, as the game scene does.
class WalletSceneTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        engine::SceneManager::ClearBuildList();
        // The builder runs at every load and appends to both lists: index 0 belongs to the load in
        // SetUp, index 1 to the first Reload.
        engine::SceneManager::AddToBuild("Level", [this](engine::Scene&) {
            auto* holder = engine::GameObject::Create("Wallets");
            auto* wallet = holder->AddComponent<game::MoneyWallet>();
            wallet->saveKey = "money";
            wallet->textPrefix = "$";
            holder->AddComponent<engine::Text>(); // something else on the wallet's object
            auto* hud = engine::GameObject::Create("Money Text");
            auto* text = hud->AddComponent<engine::Text>();
            // Marks a text that no display has written to yet, as distinct from one showing a
            // balance of 0.
            text->text = "-";
            auto* display = hud->AddComponent<game::MoneyWalletUI>();
            display->balanceText = text;
            display->usePostPreFixes = true;
            texts.push_back(text);
            holders.push_back(holder);
        });
        ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Level"));
    }
    // The requested load is carried out in the next frame, unlike the immediate one in SetUp. A
    // failed assertion here leaves only this helper, not the calling test.
    void Reload() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Level"));
        Frame();
    }
    // Weak handles, so a test can ask whether an object from an earlier load is still there.
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::GameObject>> holders;
};

TEST_F(WalletSceneTest, TheFirstWalletSurvivesAReloadAndTheSecondCopyRemovesOnlyItself) {
    game::MoneyWallet* first = game::MoneyWallet::Instance();
    ASSERT_NE(first, nullptr);
    // Belonging to the application's lifetime and not to the level is what carries the wallet
    // through the reload.
    EXPECT_TRUE(first->gameObject()->scene()->isAppLifetime());
    first->Deposite(30);
    // Changed behind the wallet's back: a copy that loaded again would show it.
    PlayerPrefs::SetInt("money", 999);

    Reload();
    EXPECT_EQ(game::MoneyWallet::Instance(), first);
    EXPECT_EQ(first->GetBalance(), 30);
    ASSERT_EQ(holders.size(), 2u);
    ASSERT_TRUE(holders[1]); // the copy's object stays, with its other components
    EXPECT_EQ(holders[1]->GetComponent<game::MoneyWallet>(), nullptr);
    EXPECT_NE(holders[1]->GetComponent<engine::Text>(), nullptr);
    EXPECT_FALSE(holders[1]->scene()->isAppLifetime());
}

TEST_F(WalletSceneTest, DisplaysDrawOneFrameAfterTheirFirstFrameAndFollowTheirWallet) {
    Frame(); // first frame: the display starts its wait
    EXPECT_EQ(texts[0]->text, "-");
    Frame();
    EXPECT_EQ(texts[0]->text, "$0");
    game::MoneyWallet::Instance()->Deposite(250);
    // Once drawn, the display follows the notification directly; no frame is needed between the
    // deposit and the new text.
    EXPECT_EQ(texts[0]->text, "$250");

    Reload(); // the new display is built; the old one is gone with its listener
    Frames(2);
    EXPECT_FALSE(texts[0]);
    EXPECT_EQ(texts[1]->text, "$250");
    // A second listener would mean that the destroyed display was still being called on each
    // change.
    EXPECT_EQ(game::MoneyWallet::OnBalanceUpdatedEvent.ListenerCount(), 1u);
    game::MoneyWallet::Instance()->ForceWithdraw(50);
    EXPECT_EQ(texts[1]->text, "$200");
}

// The process dies right after the deposit returns, with no chance to flush or quit.
TEST_F(WalletTest, ABalanceSurvivesSigkillRightAfterADeposit) {
    PlayerPrefs::Close(); // no store connection crosses fork()
    // The child reports through this pipe that the deposit has returned, which is the moment the
    // parent waits for before killing it.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        // _exit leaves without running the destructors and exit handlers the child inherited from
        // the test process. Codes 1 and 2 tell the two failures apart.
        if (!PlayerPrefs::Open(dataDir())) _exit(1);
        game::MoneyWallet* wallet = MakeWallet("money", 0);
        wallet->Deposite(1234);
        const char done = 1;
        if (write(fds[1], &done, 1) != 1) _exit(2);
        // Waits here to be killed. Leaving the block would let the child run the rest of the test
        // alongside its parent.
        for (;;)
            pause();
    }
    // The read below ends without data only when no write end is open, so with this copy left open
    // a child that died early would block the parent for good.
    close(fds[1]);
    char byte = 0;
    const bool reported = read(fds[0], &byte, 1) == 1;
    // Killed and reaped before any assertion can leave the test, so no child is left behind,
    // whether it reported or not.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(reported) << "the child ended early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Opened afresh in the parent, so the balance comes from what the dead process left in the
    // store. The child's wallet lived in its own memory and never became the parent's Instance.
    ASSERT_TRUE(PlayerPrefs::Open(dataDir()));
    EXPECT_EQ(MakeWallet("money")->GetBalance(), 1234);
}

} // namespace
} // namespace economy_tests
