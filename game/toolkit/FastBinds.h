#pragma once

#include "game/toolkit/FastBind.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

// Checks its developer key bindings every frame, in list order.
class FastBinds : public engine::Behaviour {
public:
    std::vector<FastBind> binds;

    void Update() override;
};

} // namespace game
