#pragma once

namespace game {

// Turns an object's outline highlight on or off. The outline tracker of pointed objects calls it
// with false for the object just left and then with true for the one newly pointed at.
class IOutlineToggle {
public:
    virtual ~IOutlineToggle() = default;
    virtual void SetOutlineActive(bool active) = 0;
};

} // namespace game
