/*
 * Holds an animation state's name in a data asset, so several users can refer to one shared value.
 */
#pragma once

#include "engine/core/Resources.h"

#include <string>

namespace game {

// Names one animation state.
class AnimationNameContainer : public engine::DataAsset {
public:
    std::string animationName;

    // Returns a reference into the asset, so it must not be kept beyond the asset's lifetime.
    const std::string& GetAnimationName() const { return animationName; }

    void Fields(engine::AssetFields& f) override { f.Field("animationName", animationName); }
};

} // namespace game
