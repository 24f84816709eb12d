#pragma once

#include "engine/core/Resources.h"

#include <utility>

namespace game {

// A one-field record for writing a single value through the JSON field list.
template <class T> struct SaveWrapper {
    T value{};

    SaveWrapper() = default;
    explicit SaveWrapper(T v) : value(std::move(v)) {}

    void Fields(engine::AssetFields& f) { f.Field("value", value); }
};

} // namespace game
