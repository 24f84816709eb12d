#pragma once

#include "engine/core/Resources.h"

namespace game {

// A one-value data asset: the value is authored in JSON under "value".
template <class T> class ScriptableContainer : public engine::DataAsset {
public:
    T value{};

    void Fields(engine::AssetFields& f) override { f.Field("value", value); }
};

} // namespace game
