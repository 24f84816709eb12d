/*
 * Hands out the asset's own value by const reference, so reading copies nothing.
 */
#pragma once

#include "game/toolkit/ScriptableContainer.h"

namespace game {

template <class T> class ScriptableContainerGet : public ScriptableContainer<T> {
public:
    const T& GetValue() const { return this->value; }
};

} // namespace game
