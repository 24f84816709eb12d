/*
 * Loads the Game scene with all content registered, steps it and prints the trading tables,
 * shelves and bonds it finds, with table and shelf positions and shelf price texts. Log entries
 * that are not Info level are printed last. Only the scene load is asserted; the rest is output to
 * read.
 */
#include "EconomyFixture.h"
#include "TradingTable.h"
#include "Store/StoreItem.h"
#include "BondObject.h"
#include "content/Content.h"
#include "engine/core/Find.h"
#include <cstdio>
namespace economy_tests {
class Probe : public EconomyFixture {};
TEST_F(Probe, Count) {
    content::RegisterAll();
    ASSERT_TRUE(engine::SceneManager::LoadSceneImmediate("Game"));
    Step(5.0f);
    auto tables = engine::FindObjectsOfType<game::TradingTable>();
    std::printf("tables %zu shelves %zu bonds %zu\n", tables.size(), engine::FindObjectsOfType<game::StoreItem>().size(), engine::FindObjectsOfType<game::BondObject>().size());
    for (auto* t : tables) { auto p = t->transform()->position(); std::printf(" table %f %f %f\n", p.x,p.y,p.z);}
    for (auto* s : engine::FindObjectsOfType<game::StoreItem>()) { auto p = s->transform()->position(); std::printf(" shelf %f %f %f text %s\n", p.x,p.y,p.z, s->priceText->text.c_str());}
    for (auto& e : engine::Log::Entries()) if (e.level != engine::LogLevel::Info) std::printf("LOG %s\n", e.message.c_str());
}
}
