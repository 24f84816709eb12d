// Storing and restoring the two records a quit writes and a start reads: the player's inventory
// with six full slots, and 200 world items lying about. Each is written to (and read from) the
// preference store on disk, as the game does. And the end-of-frame commit of a frame that changed
// the inventory and a balance: the records' writers and the one SQLite commit, which every such
// frame pays on the main thread.
#include "game/toolkit/StaticObjectsRegistry.h"
#include "game/toolkit/GameAssets.h"
#include "game/items/inventory/InventoryPresenter.h"
#include "game/items/InventoryItemsDropper.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/WorldItemObject.h"
#include "game/items/WorldItemsFactory.h"
#include "game/items/WorldItemsSaveLoad.h"
#include "content/InventoryContent.h"
#include "game/economy/MoneyWallet.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWorldItems = 200;
constexpr const char* kInventoryKey = "BenchInventory";
constexpr const char* kWorldKey = "BenchWorldItems";

const char* const kKinds[] = {"ItemConfigs/Ammunition/RevolverRounds",
                              "ItemConfigs/Ammunition/RifleRounds",
                              "ItemConfigs/Healing/Bandage",
                              "ItemConfigs/Healing/CannedBeans",
                              "ItemConfigs/Tools/Shovel",
                              "ItemConfigs/Ammunition/ShotgunShells"};

game::InventoryPresenter* MakeInventory() {
    auto* go = engine::GameObject::Create("Player");
    engine::BuildScope scope;
    auto* dropper = go->AddComponent<game::InventoryItemsDropper>();
    auto* inventory = go->AddComponent<game::InventoryPresenter>();
    inventory->itemsDropper = dropper;
    inventory->saveKey = kInventoryKey;
    return inventory;
}

game::WorldItemsSaveLoad* MakeSaveLoad() {
    auto* go = engine::GameObject::Create("World Items");
    engine::BuildScope scope;
    auto* saveLoad = go->AddComponent<game::WorldItemsSaveLoad>();
    saveLoad->saveKey = kWorldKey;
    return saveLoad;
}

struct Scene {
    game::InventoryPresenter* inventory = nullptr;
    game::WorldItemsSaveLoad* saveLoad = nullptr;
};

// Six full slots and 200 items in a grid.
Scene BuildStoredScene() {
    engine::FrameLoop::Reset();
    engine::PlayerPrefs::DeleteAll();
    Scene s;
    s.inventory = MakeInventory();
    for (const char* path : kKinds) {
        auto* kind = engine::Resources::Load<game::ItemConfig>(path);
        s.inventory->AddItem({kind, kind->StackSize});
    }
    s.saveLoad = MakeSaveLoad();
    engine::FrameLoop::Step(1.0f / 60.0f);
    for (int i = 0; i < kWorldItems; ++i) {
        auto* kind = engine::Resources::Load<game::ItemConfig>(kKinds[i % 6]);
        game::WorldItemsFactory::CreateFor(kind->CreateInstance(), glm::vec3(i % 20, 0.5f, i / 20),
                                           glm::vec3(0.0f, 10.0f * i, 0.0f));
    }
    return s;
}

void Store(const Scene& s) {
    s.inventory->Store();
    s.saveLoad->Store();
}

// What a start does with the records: the inventory's creation step and the world items' first
// frame. The scene is cleared between rounds, outside the measured part.
void Restore() {
    MakeInventory();
    MakeSaveLoad()->Restore();
}

void ClearRestored() {
    engine::FrameLoop::Reset();
}

// Nearest-rank percentile.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(v.size()) + 0.999999);
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

// Frames that each take a unit out of the inventory or put one back and pay or earn for it; only
// the frame's end is timed (the commit writers, then the commit), as the frame loop runs it.
double FrameCommitP99Ms() {
    Scene s = BuildStoredScene();
    auto* walletObject = engine::GameObject::Create("Wallets");
    game::MoneyWallet* wallet = nullptr;
    {
        engine::BuildScope scope;
        wallet = walletObject->AddComponent<game::MoneyWallet>();
        wallet->saveKey = "BenchMoney";
        wallet->defaultBalance = 1000000;
    }
    engine::FrameLoop::Step(1.0f / 60.0f);
    auto* kind = engine::Resources::Load<game::ItemConfig>(kKinds[3]);
    std::vector<double> ms;
    for (int frame = 0; frame < 2000; ++frame) {
        engine::PlayerPrefs::BeginFrame();
        if (frame % 2 == 0) {
            s.inventory->RemoveItems({{kind, 1}});
            wallet->Deposite(7);
        } else {
            s.inventory->AddItem({kind, 1});
            wallet->TryWithdraw(7);
        }
        const auto t0 = std::chrono::steady_clock::now();
        engine::PlayerPrefs::EndFrame();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    engine::FrameLoop::Reset();
    return Percentile(ms, 99);
}

void BM_InventoryStore(benchmark::State& state) {
    Scene s = BuildStoredScene();
    for (auto _ : state)
        Store(s);
    engine::FrameLoop::Reset();
}
BENCHMARK(BM_InventoryStore)->Unit(benchmark::kMillisecond);

void BM_InventoryRestore(benchmark::State& state) {
    Store(BuildStoredScene());
    engine::FrameLoop::Reset();
    for (auto _ : state) {
        Restore();
        state.PauseTiming();
        ClearRestored();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InventoryRestore)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

template <class F> double MedianMs(int rounds, F&& round) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i)
        ms.push_back(round());
    return Median(ms);
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);
    const auto dir =
        std::filesystem::temp_directory_path() / ("stoker-bench-inventory-" + std::to_string(::getpid()));
    engine::PlayerPrefs::Open(dir);
    game::RegisterAssetTypes();
    content::RegisterInventoryTemplates();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    Scene s = BuildStoredScene();
    const double store = MedianMs(50, [&] {
        auto t0 = std::chrono::steady_clock::now();
        Store(s);
        return Ms(t0, std::chrono::steady_clock::now());
    });
    engine::FrameLoop::Reset();
    const double restore = MedianMs(50, [&] {
        auto t0 = std::chrono::steady_clock::now();
        Restore();
        auto t1 = std::chrono::steady_clock::now();
        ClearRestored();
        return Ms(t0, t1);
    });
    engine::FrameLoop::Reset();
    const double frameCommit = FrameCommitP99Ms();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
    std::printf("GOAL inventory_store %.2f ms (goal < 5)\n", store);
    std::printf("GOAL inventory_restore %.2f ms (goal < 5)\n", restore);
    std::printf("GOAL frame_commit_p99 %.3f ms (goal < 1)\n", frameCommit);
    return 0;
}
