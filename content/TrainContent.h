#pragma once

#include <glm/vec3.hpp>

namespace game {
class Locomotive;
}

namespace content {

// Registers the "Locomotive" template and the grabbable loot templates "GoldBar", "Coal",
// "Chair" and "Wheel".
void RegisterTrainTemplates();

// Where the "Game" scene puts the locomotive: on the straight track along +Z, left of the
// player's start, its cabin level with the start.
inline constexpr glm::vec3 kLocomotiveStart{-5.0f, 0.65f, 0.0f};

// The locomotive's lamps as they burn at night, authored hidden: one on its root, one in its
// "Cabin". The clock shows them while it is dark.
inline constexpr const char* kHeadlampLit = "Headlamp Lit";
inline constexpr const char* kCabLampLit = "Cab Lamp Lit";

// The "Game" scene's journey: the touch-button set (move stick, look pad,
// jump, sprint, grab, release, weld, leave), the straight track, the locomotive on it, and loot by the track between the player and the train: a gold
// bar, three lumps of coal, a chair and a wheel.
game::Locomotive* BuildJourney();

// Script values of the journey (see content/ScriptCommands.h): distance (metres the locomotive
// has travelled from its start), speed (metres per second) and fuel (in the tank); the state
// seated (the player holds the controls); the report train ("X Y Z").
void RegisterTrainScriptCommands();

} // namespace content
