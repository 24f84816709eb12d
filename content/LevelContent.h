#pragma once

namespace engine {
class GameObject;
}
namespace game {
class LevelGenerator;
}

#include <glm/vec3.hpp>

namespace content {

// Registers the land's templates: "LevelSection" (300 m of country along the track: ground with
// navigation geometry, rails, the section trigger, and the spawners of houses, villages, towns,
// decorations and loot), the buildings "House.Cottage", "House.Farmhouse", "House.Barn",
// "Town.Store", "Town.Saloon", "Town.Hotel", the settlements "Village" and "Town", and the
// decoration props "Prop.Pine", "Prop.Oak", "Prop.Birch", "Prop.Bush", "Prop.Rock",
// "Prop.HayBale", "Prop.Stump". The buildings' sizes, coats and loot tables are the
// LevelGenerator/BuildingStyles data assets; where houses, settlement buildings and loose loot
// may stand, the LevelGenerator/Lots layouts.
void RegisterLevelTemplates();

// A building in the style under LevelGenerator/BuildingStyles/ built into `root` (front with its
// door along local +Z, floor at y 0); unfurnished, it has no dresser and lays no loot of its own.
// Nothing when the style does not load.
void BuildBuildingOfStyle(engine::GameObject& root, const char* style, bool furnished);

// The "Game" scene's land: the first section around the start (rails, the trigger that asks for
// the first sections, navigation over `sceneGround`, which gets the navigation marker) and the
// level generator after it, with its intervals from the LevelGenerator data assets.
game::LevelGenerator* BuildLevel(engine::GameObject* sceneGround);

// The town milestone display at the top of the screen, reading the generator and the scene's
// locomotive (build it after the locomotive).
void BuildTownDistanceDisplay(game::LevelGenerator* generator);

// The land every start lays: the first section and the generator's first preloadCount sections,
// from a little below the ground to well above the roofs. Whatever lies outside it at a start has
// no ground under it.
struct LandSpan {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};
LandSpan LandLaidAtStart(const game::LevelGenerator& generator);

// Section geometry shared with tests: sections are this long along +Z, the track runs along
// x = kTrackX, and the ground's top is at y = kGroundTop.
inline constexpr float kSectionLength = 300.0f;
inline constexpr float kTrackX = -5.0f;
inline constexpr float kGroundTop = 0.5f;

} // namespace content
