#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace game {

// A lot that holds either a plain house or a bank (authored inactive) in its place.
class HouseThatCanBeBank : public engine::Behaviour {
public:
    HouseThatCanBeBank() { SetFramePhases(0); }

    engine::Ref<engine::GameObject> houseObject;
    engine::Ref<engine::GameObject> bankObject;

    bool IsBank() const;
    void MakeItBank();
    void MakeItHouse();
};

} // namespace game
