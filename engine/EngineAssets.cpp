/*
 * Registers the render, physics, audio and animation asset types by calling each subsystem's own
 * registration function in turn.
 */
#include "engine/EngineAssets.h"

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"

namespace engine {

void RegisterEngineAssetTypes() {
    RegisterRenderAssetTypes();
    RegisterPhysicsAssetTypes();
    RegisterAudioAssetTypes();
    RegisterAnimationAssetTypes();
}

} // namespace engine
