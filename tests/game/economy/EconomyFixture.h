#pragma once

#include "game/presentation/AudioManager.h"
#include "game/economy/BondsWallet.h"
#include "game/economy/MoneyWallet.h"
#include "tests/support/SceneAudio.h"
#include "tests/support/SceneFixture.h"
#include "engine/core/SceneManager.h"

#include <string>

namespace economy_tests {

// A clean world with no wallets, no wallet listeners and an empty store.
class EconomyFixture : public testing_support::SceneFixture {
protected:
    void TearDown() override {
        SceneFixture::TearDown();
        engine::SceneManager::ClearBuildList();
    }
    // Within a test: the wallets' instances and listeners forgotten, so the next wallet made
    // claims the slot while the last one still lives.
    static void ResetStatics();

    // A wallet on its own object with the designer values set before its creation step.
    template <class W = game::MoneyWallet>
    static W* MakeWallet(const std::string& key, int defaultBalance = 0, bool dontSave = false,
                         const std::string& name = "Wallet") {
        engine::BuildScope scope;
        auto* wallet = engine::GameObject::Create(name)->AddComponent<W>();
        wallet->saveKey = key;
        wallet->defaultBalance = defaultBalance;
        wallet->dontSave = dontSave;
        wallet->textPrefix = "$";
        return wallet;
    }

    // The scene's named sounds, with the two the economy plays.
    static game::AudioManager* MakeAudio() { return testing_support::MakeAudio({"coins", "buy_item"}); }
    static bool Playing(const game::AudioManager* audio, const std::string& name) {
        for (auto& s : audio->sounds)
            if (s.name == name) return s.Source() && s.Source()->isPlaying();
        return false;
    }
};

} // namespace economy_tests
