/*
 * Chooses one virtual camera per update and copies its pose and field of view to the main camera,
 * cutting or blending when the choice changes. All state sits in a single Brain, which the frame
 * loop calls at the frame's end and UpdateNow calls on demand. Each update aims the cameras,
 * chooses one, handles a switch, then writes the pose.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {
namespace {

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1, 0, 0, 0};
    float fieldOfView = 60.0f;
};

struct Brain : EngineModule {
    bool registered = false;
    Ref<VirtualCamera> live;
    bool hadLive = false;
    float blendSeconds = 0.0f;
    bool blending = false;
    float blendElapsed = 0.0f;
    std::uint64_t blendStartFrame = 0;
    Pose blendFrom;
    // The largest value stands for no frame yet, so the first update counts as a new frame.
    std::uint64_t lastFrame = ~std::uint64_t(0);
    Event<VirtualCamera*, VirtualCamera*> activated;

    void OnFrameEnd() override { Update(); }

    // A new scene starts with a cut to its own camera, never a blend from the old scene's.
    void OnSceneUnloaded() override {
        live.Reset();
        hadLive = false;
        blending = false;
        lastFrame = ~std::uint64_t(0);
    }

    // Position comes first, because the look direction is measured from the place just moved to. A
    // target at practically the same point gives no direction, so the rotation stays as it was.
    static void Aim(VirtualCamera* v) {
        Transform* t = v->transform();
        if (Transform* f = v->Follow()) t->SetPosition(f->position() + v->followOffset);
        if (Transform* l = v->LookAt()) {
            const glm::vec3 dir = l->position() - t->position();
            if (glm::dot(dir, dir) > 1e-10f) t->SetRotation(Quat::LookRotation(dir));
        }
    }

    // Of cameras with priority 10 and stamp 3, priority 10 and stamp 7, and priority 5 and stamp
    // 9, the second wins: stamps only break ties.
    static VirtualCamera* Choose() {
        VirtualCamera* best = nullptr;
        for (VirtualCamera* v : camera_detail::AllVirtualCameras()) {
            if (v->IsDestroyRequested() || !v->isActiveAndEnabled()) continue;
            if (!best || v->Priority() > best->Priority() ||
                (v->Priority() == best->Priority() && v->preferenceStamp() > best->preferenceStamp()))
                best = v;
        }
        return best;
    }

    void Update() {
        const auto frame = Time::frameCount();
        const bool newFrame = frame != lastFrame;
        lastFrame = frame;

        // Aims every usable camera, not just the live one, so a newly chosen camera is already in
        // place when its pose is read.
        for (VirtualCamera* v : camera_detail::AllVirtualCameras())
            if (!v->IsDestroyRequested() && v->isActiveAndEnabled()) Aim(v);

        Camera* main = Camera::main();
        VirtualCamera* chosen = Choose();
        VirtualCamera* previous = live.Get();
        // The second test catches a live camera that has gone with none to replace it: both
        // pointers are null, yet the change must still be announced once.
        if (chosen != previous || (hadLive && !previous)) {
            // Blend from wherever the main camera is now (mid-blend included) to the new one.
            if (main && chosen && (previous || hadLive) && blendSeconds > 0.0f) {
                blendFrom = {main->transform()->position(), main->transform()->rotation(), main->fieldOfView};
                blending = true;
                blendElapsed = 0.0f;
                blendStartFrame = frame; // the switch frame shows the old view; time counts from the next
            } else {
                blending = false;
            }
            live.Reset(chosen);
            hadLive = chosen != nullptr;
            // Raised after live and the blend state are updated but before the main camera gets
            // the new pose.
            activated.Invoke(chosen, previous);
        }
        // With no main camera the switch above has still taken effect, but a running blend does
        // not advance.
        if (!chosen || !main) return;

        Pose target{chosen->transform()->position(), chosen->transform()->rotation(), chosen->fieldOfView};
        if (blending) {
            // Time is added at most once per frame, however often Update is called.
            if (newFrame && frame != blendStartFrame) blendElapsed += Time::deltaTime();
            // The small addition lets a sum that rounding left just short of the full length count
            // as finished. Setting the blend length to 0 midway ends the blend on the next update.
            const float t =
                blendSeconds > 0.0f ? Mathf::Clamp01((blendElapsed + 1e-6f) / blendSeconds) : 1.0f;
            if (t >= 1.0f) {
                blending = false;
            } else {
                const float k = Mathf::SmoothStep(0.0f, 1.0f, t);
                target.position = blendFrom.position + (target.position - blendFrom.position) * k;
                target.rotation = Quat::Slerp(blendFrom.rotation, target.rotation, k);
                target.fieldOfView = Mathf::Lerp(blendFrom.fieldOfView, target.fieldOfView, k);
            }
        }
        main->transform()->SetPositionAndRotation(target.position, target.rotation);
        main->fieldOfView = target.fieldOfView;
    }
};

Brain& B() {
    static Brain b;
    return b;
}

} // namespace

void CameraBrain::Start() {
    auto& b = B();
    if (b.registered) return;
    b.registered = true;
    FrameLoop::AddModule(&b);
}

// Chooses afresh on each call, so the answer can be ahead of the camera last applied by Update.
VirtualCamera* CameraBrain::ActiveVirtualCamera() {
    return Brain::Choose();
}

void CameraBrain::SetDefaultBlend(float seconds) {
    B().blendSeconds = seconds > 0.0f ? seconds : 0.0f;
}
float CameraBrain::defaultBlend() {
    return B().blendSeconds;
}
bool CameraBrain::IsBlending() {
    return B().blending;
}

void CameraBrain::UpdateNow() {
    B().Update();
}

Event<VirtualCamera*, VirtualCamera*>& CameraBrain::cameraActivated() {
    return B().activated;
}

} // namespace engine
