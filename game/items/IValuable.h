#pragma once

namespace game {

// A world object a sell zone buys. The zone calls Sell first and reads Value after it, so Value
// must stay readable once Sell has run (the object goes away only at the end of the frame).
class IValuable {
public:
    virtual ~IValuable() = default;
    virtual int Value() const = 0;
    virtual void Sell() = 0;
};

} // namespace game
