#pragma once

namespace game {

class ToolData;

// A world object that grants a hand tool when taken.
class IToolPickup {
public:
    virtual ~IToolPickup() = default;
    virtual ToolData* GetToolData() const = 0;
};

} // namespace game
