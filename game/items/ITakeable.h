#pragma once

namespace game {

// A world object the player takes with the take button while pointing at it.
class ITakeable {
public:
    virtual ~ITakeable() = default;
    virtual void Take() = 0;
};

} // namespace game
