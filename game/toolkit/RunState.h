#pragma once

#include <span>
#include <string_view>

namespace game {

// State that lasts a run lives in statics: multipliers the bonuses write, the registries, static
// events, the settings cache, the list of valuables already sold, the developer and input-mode
// flags. ResetRunState puts all of it back to launch state in one call.
//
// The application calls it at start and at exit, the scene fixture between tests, both with no
// scene loaded. A scene load never calls it: the app-lifetime wallets, the registries, the
// revival settings and the damage processors live across a restart.
void ResetRunState();

// One static that lasts a run, as RunState.cpp lists it: the file that declares it (from the
// repository root), its name, and either the call that puts it back or, for a static the reset
// leaves alone on purpose, why.
struct RunStatic {
    std::string_view file;
    std::string_view name;
    std::string_view keptBecause; // empty when `reset` puts it back
    void (*reset)() = nullptr;
};

// Every mutable static of game/ and content/. A test compares this list with the sources, so a
// new static fails the build's tests until it is reset here or kept with a reason.
std::span<const RunStatic> RunStatics();

// For statics that a class template owns once per type argument (a registry per element type):
// `reset` joins what every later ResetRunState runs. Returns true, so a static member can be
// initialised from the call and the hook is made once per instantiation.
bool ResetWithRunState(void (*reset)());

} // namespace game
