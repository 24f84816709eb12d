#pragma once

#include "engine/core/Resources.h"

#include <string>

namespace engine {
class Material;
}

namespace game {

class GameObjectsProbabilities;
class ItemsProbabilities;
class NumberProbabilities;

// How one kind of building is built, as a designer tunes it: its size, its door, its roof, its
// coats and what lies inside. The builder in content/ turns it into walls, windows and spawners;
// the shape of a building (where the door and windows go) stays in code.
//   { "type": "BuildingStyle", "width": 7, "depth": 6, "wallHeight": 2.8, "doorWidth": 1.3,
//     "doorHeight": 2.2, "roof": "Gable", "wall": "Resources/LevelGenerator/Materials/Plaster", ... }
class BuildingStyle : public engine::DataAsset {
public:
    // Metres. The front, with the door, runs along local X and faces +Z; the floor is at y 0.
    float width = 0.0f;
    float depth = 0.0f;
    float wallHeight = 0.0f;
    float doorWidth = 0.0f;
    float doorHeight = 0.0f;
    // "Gable": two slopes over stepped gable ends. "FalseFront": a flat roof behind a tall
    // front, with a sign, a boardwalk and an awning, as a shop on a main street.
    std::string roof = kGable;
    // The walls' authored coat, kept unless the house is repainted when it is laid.
    engine::Material* wall = nullptr;
    engine::Material* roofMaterial = nullptr;
    bool repaint = false;
    bool chimney = false;
    // Two leaves that open together (a saloon's), instead of one.
    bool doubleDoor = false;
    // Loot inside: how many objects on the floor and which, how many items on the dresser and which.
    NumberProbabilities* lootCounts = nullptr;
    GameObjectsProbabilities* lootTable = nullptr;
    NumberProbabilities* itemCounts = nullptr;
    ItemsProbabilities* itemTable = nullptr;

    static constexpr const char* kGable = "Gable";
    static constexpr const char* kFalseFront = "FalseFront";
    bool HasFalseFront() const { return roof == kFalseFront; }

    void Fields(engine::AssetFields& f) override;
    // Sizes are required and positive, the door fits its wall, and every coat and table is named;
    // the roof defaults to a gable, the flags to off.
    void Validate(engine::AssetFields& f) override;
};

} // namespace game
