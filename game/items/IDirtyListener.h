#pragma once

namespace game {

// The owner of a stack, told after each change of the stack (before the stack's own event).
class IDirtyListener {
public:
    virtual ~IDirtyListener() = default;
    virtual void OnBecomeDirty() = 0;
};

} // namespace game
