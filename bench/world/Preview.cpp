// Scratch: what removing each part of a section costs.
#include "LevelGenerator/LevelSection.h"
#include "content/Content.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

using Clock = std::chrono::steady_clock;
static double Ms(Clock::time_point a) { return std::chrono::duration<double, std::milli>(Clock::now() - a).count(); }
// Counts the object itself, its components and, by recursion, the same for its whole subtree: an
// object listing 2 components with one childless child listing 1 gives 3 + 2 = 5.
static int Count(engine::GameObject* g) {
    int n = 1 + static_cast<int>(g->components().size());
    for (auto* c : g->transform()->children()) n += Count(c->gameObject());
    return n;
}

int main() {
    engine::Log::SetEcho(false);
    engine::Random::InitState(3);
    content::RegisterAll();
    engine::SceneManager::LoadSceneImmediate("Game");
    for (int i = 0; i < 240; ++i) engine::FrameLoop::Step(1 / 60.0f);
    std::map<std::string, double> cost;
    std::map<std::string, int> objects;
    for (int k = 0; k < 24; ++k) {
        float z = 3000 + 300 * k;
        auto* go = engine::Templates::Instantiate("LevelSection", {0, 0, z}, engine::Quat::Identity());
        auto* s = go->GetComponent<game::LevelSection>();
        // The 24 rounds cycle through three kinds, so each kind is laid 8 times, which is the
        // divisor in the printed averages.
        if (k % 3 == 0) s->SpawnTown(); else if (k % 3 == 1) s->SpawnVillage(); else s->SpawnHouses();
        for (int i = 0; i < 120; ++i) engine::FrameLoop::Step(1 / 60.0f);
        // Copied first, because the loop below destroys these children while it walks them.
        std::vector<engine::GameObject*> children;
        for (auto* c : go->transform()->children()) children.push_back(c->gameObject());
        for (auto* c : children) {
            // The kind's digit leads the key, so same-named parts of one kind add up together and
            // the sorted map prints kind by kind.
            std::string key = std::to_string(k % 3) + " " + c->name;
            // Counted while the part still exists.
            objects[key] += Count(c);
            auto t = Clock::now();
            engine::Object::Destroy(c);
            engine::FrameLoop::Step(1 / 60.0f);
            // The span holds the Destroy call and one whole frame. The deduction applies per
            // removal, so a 0.10 ms one adds -0.05.
            cost[key] += Ms(t) - 0.15;
        }
        engine::Object::Destroy(go);
        engine::FrameLoop::Step(1 / 60.0f);
    }
    // The object average is integer division: 20 objects over 8 sections print as 2.
    for (auto& [k, v] : cost) if (v / 8 > 0.05) std::printf("%-40s %.3f ms  %d objects\n", k.c_str(), v / 8, objects[k] / 8);
    engine::FrameLoop::Reset();
    return 0;
}
