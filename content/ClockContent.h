#pragma once

namespace engine {
class Light;
}

namespace game {
class Locomotive;
class TimeManager;
} // namespace game

namespace content {

// The "Game" scene's look by day, as authored: the day's fog, ambient light, reflections and
// sun (from the data asset "Resources/DayTime/Day") and its sky. The clock starts from it.
void ApplyDayLook(engine::Light* sun);

// The day and night clock of the "Game" scene, with its four looks (Resources/DayTime/), the
// night-type table, the sky blender holding the four skies, and what each night shows: a moon (a
// brighter one at full moon, a red one at a blood moon, each where its night's light comes from)
// and the locomotive's lit lamps. Developer keys, with the developer flag: T day, Y night, U full
// moon, I blood moon.
game::TimeManager* BuildClock(engine::Light* sun, game::Locomotive* locomotive);

// Script commands of the clock (see content/ScriptCommands.h): "clock HH:MM" sets the time of
// day now (the next step follows a whole step later); the state night; the report clock
// ("21:00 night BloodMoon", "07:05 day").
void RegisterClockScriptCommands();

} // namespace content
