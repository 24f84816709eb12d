/*
 * Stores each transform's pose relative to its parent and works out world values by walking up the
 * parent chain. World setters convert their input to local values first. Pose writes end in
 * PoseChanged, which stamps the whole subtree with a fresh version and lists watched transforms in
 * one static change list that a mirroring system drains with TakeChanges. Reparenting also moves
 * the object in or out of its scene's root list, so that a transform is either in its parent's
 * children or among a scene's roots.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::vec3 Transform::localEulerAngles() const { return Quat::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) {
    localRotation_ = Quat::Euler(d);
    PoseChanged();
}

// One counter for every transform, only ever counting up, so a stamp is never seen twice.
std::uint64_t Transform::NextPoseVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

void Transform::PoseChanged() { StampPose(NextPoseVersion()); }

// The whole subtree gets the same version, so one write costs time in proportion to the number of
// descendants.
void Transform::StampPose(std::uint64_t version) {
    poseVersion_ = version;
    NoteChange();
    for (Transform* child : children_)
        child->StampPose(version);
}

Transform::~Transform() {
    // Nulls the entry instead of erasing it, since erasing would shift the others and make their
    // stored slots wrong.
    if (changeSlot_) Changes()[changeSlot_ - 1] = nullptr;
}

std::vector<Transform*>& Transform::Changes() {
    static std::vector<Transform*> changes; // main thread only, like every transform
    return changes;
}

void Transform::ListChange() {
    auto& changes = Changes();
    changes.push_back(this);
    // Taken after the push, so the first entry at index 0 gets slot 1 and 0 can mean not listed.
    changeSlot_ = static_cast<std::uint32_t>(changes.size());
}

void Transform::TakeChanges(std::vector<Transform*>& out) {
    out.clear();
    // The swap hands over the filled buffer and leaves the emptied one for new changes, so no
    // entries are copied.
    out.swap(Changes());
    // Clearing the slots lets each transform be listed again; a stale slot would block that and
    // point into the wrong list.
    for (Transform* t : out)
        if (t) t->changeSlot_ = 0;
}

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    PoseChanged();
}

glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // Takes the parent's world rotation off the left, the reverse of how rotation() composes it.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    PoseChanged();
}

glm::vec3 Transform::eulerAngles() const { return Quat::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Quat::Euler(d)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    // Neither local value depends on the other, so the subtree is stamped once, not twice (a
    // train carrying hundreds of parts is moved like this every physics step).
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    PoseChanged();
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetForward(const glm::vec3& f) { SetRotation(Quat::LookRotation(f, {0, 1, 0})); }

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    glm::vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the chain from the root down, and at each level removes translation, rotation and scale
// in that order, the reverse of TransformPoint. With local position 1 and scale 2 on an axis and
// no rotation, 5 becomes (5 - 1) / 2 = 2. An axis with zero scale gives 0 instead of a division by
// zero.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    glm::vec3 local = localRotation_ * (localScale_ * v);
    return parent_ ? parent_->TransformVector(local) : local;
}

void Transform::Translate(const glm::vec3& delta, Space space) {
    // A Self delta is turned by the rotation but not scaled, so its length stays in world units.
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = Quat::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the World branch multiplies
        // on the left to turn about the world's.
        localRotation_ = glm::normalize(localRotation_ * q);
        PoseChanged();
    } else
        SetRotation(q * rotation());
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = Quat::AngleAxis(degrees, axis);
    // Moving first is harmless to the next line, because a position write does not alter the
    // rotation.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 d = target - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(Quat::LookRotation(d, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child index out of bounds");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // A root has no sibling list, so its place among the scene's roots is used, or 0 when it
        // has no scene or is not listed.
        auto* s = gameObject_->scene();
        if (!s) return 0;
        auto& roots = s->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject_);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // The index counts positions in the list without this transform. For A, B, C, moving A to 2
    // leaves B, C and inserts at the end, giving B, C, A.
    sib.erase(std::find(sib.begin(), sib.end(), this));
    int clamped = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + clamped, this);
}

// The child count is one past the last valid place once this transform is removed, and the clamp
// brings it back.
void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }

// A transform counts as a child of itself, which SetParent relies on to refuse making an object
// its own parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// An empty path returns this transform. Each part takes the first child with that name and does
// not go back to try another of the same name if a later part fails.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->children_)
            if (c->gameObject_->name == part) {
                next = c;
                break;
            }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A cycle would make the walks up the parent chain endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot parent an object under its own descendant", gameObject_);
        return;
    }
    // Read before the parent changes, because these values are computed through the current chain.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();

    Scene* oldScene = gameObject_->scene();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::find(sib.begin(), sib.end(), this));
    } else if (oldScene) {
        oldScene->RemoveRoot(gameObject_);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A child holds no scene pointer of its own; only the root list entry ties a hierarchy to
        // its scene.
        gameObject_->scene_ = nullptr;
    } else {
        Scene* target = oldScene ? oldScene : World::Get().ActiveScene();
        target->AddRoot(gameObject_);
    }

    // Without this the local values stay as they were, so the object takes up the same placement
    // relative to its new parent.
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays nothing has been stamped yet.
    PoseChanged();
    gameObject_->RefreshActive();
}

} // namespace engine
