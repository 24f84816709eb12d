/*
 * Lets callers save an object without knowing its concrete type.
 */
#pragma once

namespace game {

class ISavable {
public:
    // Allows deletion through an ISavable pointer.
    virtual ~ISavable() = default;
    virtual void Save() = 0;
};

} // namespace game
