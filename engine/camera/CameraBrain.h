#pragma once

#include "engine/core/Event.h"

namespace engine {

class VirtualCamera;

// Picks the live virtual camera and drives the main camera (Camera::main()) with it: world
// position, rotation and field of view. Runs once per frame at the frame's end, after
// LateUpdate and the end-of-frame destroys; the renderer calls UpdateNow before drawing so the
// frame is drawn from this frame's pose whatever order the modules run in.
class CameraBrain {
public:
    // The live camera, or none when no virtual camera is active and enabled.
    static VirtualCamera* ActiveVirtualCamera();

    // Seconds (scaled) of an eased blend from the old view to a newly live camera; 0 (the
    // default) cuts at once.
    static void SetDefaultBlend(float seconds);
    static float defaultBlend();
    static bool IsBlending();

    // Applies this frame's choice now; repeated calls in one frame only re-apply the pose.
    static void UpdateNow();

    // Raised when another camera becomes live: (incoming, outgoing); either may be none.
    static Event<VirtualCamera*, VirtualCamera*>& cameraActivated();

    // Starts the module: it joins the frame. Safe to call again; the first virtual camera starts it.
    static void Start();
};

} // namespace engine
