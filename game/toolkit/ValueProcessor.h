/*
 * Gives components a common interface for turning one T into another.
 */
#pragma once

#include "engine/core/Component.h"

namespace game {

template <class T> class ValueProcessor : public engine::Behaviour {
public:
    virtual T ProcessValue(T inputValue) = 0;
};

} // namespace game
