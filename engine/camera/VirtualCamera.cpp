/*
 * Keeps the registry of virtual cameras that CameraBrain chooses from, and the stamps that break
 * ties between equal priorities. Cameras join on construction and leave on destruction, so
 * disabled ones are listed too.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> all;
    return all;
}

// One counter serves all cameras, so a higher stamp is always the more recent.
std::uint64_t NextStamp() {
    static std::uint64_t next = 0;
    return ++next;
}

} // namespace

const std::vector<VirtualCamera*>& camera_detail::AllVirtualCameras() {
    return Registry();
}

VirtualCamera::VirtualCamera() : stamp_(NextStamp()) {
    Registry().push_back(this);
    CameraBrain::Start();
}

VirtualCamera::~VirtualCamera() {
    std::erase(Registry(), this);
}

// Setting the same priority again returns early and does not make the camera newer.
void VirtualCamera::SetPriority(int priority) {
    if (priority == priority_) return;
    priority_ = priority;
    stamp_ = NextStamp();
}

void VirtualCamera::Prioritize() {
    stamp_ = NextStamp();
}

void VirtualCamera::OnEnable() {
    stamp_ = NextStamp();
}

// The target is held through its GameObject, and its transform is looked up on each call.
Transform* VirtualCamera::Follow() const {
    return follow_ ? follow_->transform() : nullptr;
}
void VirtualCamera::SetFollow(Transform* target) {
    follow_.Reset(target ? target->gameObject() : nullptr);
}
Transform* VirtualCamera::LookAt() const {
    return lookAt_ ? lookAt_->transform() : nullptr;
}
void VirtualCamera::SetLookAt(Transform* target) {
    lookAt_.Reset(target ? target->gameObject() : nullptr);
}

bool VirtualCamera::IsLive() const {
    return CameraBrain::ActiveVirtualCamera() == this;
}

} // namespace engine
