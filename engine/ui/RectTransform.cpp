/*
 * Turns anchors, pivot and size delta into a rectangle, and keeps that rectangle in step with the
 * local position held by the Transform. Nearly everything goes through Sync, which measures the
 * position against the parent's current rectangle; it runs on demand, so even a const getter such
 * as rect() may write to the Transform. Setters go through Change, which syncs, edits the fields,
 * places the pivot again and, if the own-space rectangle differs, notifies behaviours and children
 * through AfterRectChanged. The tracker at the end records driven properties, and the utility
 * functions convert between screen points and rectangle space.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIBehaviour.h"

#include <algorithm>
#include <cmath>

namespace engine {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRectTransform() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The parent's rectangle. Its RectTransform is looked up once per parent (a UI pass reads
// rectangles thousands of times).
Rect RectTransform::CurrentParentRect(std::uint64_t parentId) const {
    // An empty cache is looked up again on each call, so a RectTransform added to the same parent
    // later is still found. This must run before Sync overwrites parentId_, or a new parent would
    // be answered from the old one's cache.
    if (!synced_ || parentId != parentId_ || !parentRectCache_) parentRectCache_ = parentRectTransform();
    // Reading the parent's rect() syncs the parent first, and so on up the chain, so the result is
    // current for the whole line of ancestors.
    if (auto* p = parentRectCache_.Get()) return p->rect();
    return Rect{};
}

// The anchors' share of the parent plus sizeDelta gives the size, and the pivot sets the minimum
// corner. With a parent 800 wide, anchors 0 to 1, sizeDelta -20 and pivot 0.5, the width is 780
// and x runs from -390 to 390.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    glm::vec2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    glm::vec2 min = -pivot_ * size;
    return {min.x, min.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return parentRect.min() + parentRect.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

// Updates the Transform and local_ together, so that a later Sync which finds a new parent
// compares against the position last placed here. Local z is kept.
void RectTransform::SetLocalXY(glm::vec2 xy) const {
    Transform* t = transform();
    glm::vec3 lp = t->localPosition();
    t->SetLocalPosition({xy.x, xy.y, lp.z});
    local_ = xy;
}

// The Transform's local position is the truth; the anchored position is read against the
// parent's rectangle. What the position was last measured against is kept so that a change of
// the parent (or of its rectangle) made behind our back can be told apart from a move.
void RectTransform::Sync() const {
    Transform* t = transform();
    Transform* p = t->parent();
    // 0 stands for having no parent; the re-parenting branch below relies on it to treat local_ as
    // a world position.
    std::uint64_t pid = p ? p->gameObject()->GetInstanceID() : 0;
    Rect pr = CurrentParentRect(pid);
    glm::vec3 lp = t->localPosition();
    glm::vec2 xy{lp.x, lp.y};
    if (synced_) {
        if (pid != parentId_) {
            // Re-parented. The same local position in another world place means it kept its
            // local placement: keep its anchored position against the new parent. Otherwise it
            // kept its world place (also when both stayed: the parents coincide).
            if (xy == local_) {
                // Rebuilds the world place the pivot had under the old parent. If that parent
                // object is gone, infinity is used, which differs from the current position, so
                // the anchored position is the one kept.
                glm::vec3 before{local_.x, local_.y, lp.z};
                if (parentId_ != 0) {
                    GameObject* old = parentObject_.Get();
                    before = old ? old->transform()->TransformPoint(before) : glm::vec3(Mathf::Infinity);
                }
                if (before != t->position()) {
                    // parentRect_ still holds the old parent's rectangle here, which is what the
                    // old anchored position has to be read against.
                    glm::vec2 anchored = local_ - AnchorReference(parentRect_);
                    xy = AnchorReference(pr) + anchored;
                    t->SetLocalPosition({xy.x, xy.y, lp.z});
                }
            }
        } else if (!(pr == parentRect_)) {
            // Same parent, new rectangle: shifting by the movement of the reference point keeps
            // the anchored position, and a move made through the Transform meanwhile survives in
            // xy. With both anchors at 1, a parent growing from -400..400 to -500..500 shifts the
            // child by 100.
            xy += AnchorReference(pr) - AnchorReference(parentRect_);
            t->SetLocalPosition({xy.x, xy.y, lp.z});
        }
    }
    // Has to come before synced_ and parentId_ are overwritten, since the condition compares with
    // their previous values.
    if (!synced_ || pid != parentId_) parentObject_ = p ? p->gameObject() : nullptr;
    synced_ = true;
    parentId_ = pid;
    parentRect_ = pr;
    local_ = xy;
}

Rect RectTransform::rect() const {
    Sync();
    return ComputeRect(parentRect_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    return local_ - AnchorReference(parentRect_);
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    glm::vec2 a = anchoredPosition();
    return {a.x, a.y, transform()->localPosition().z};
}

// With sizeDelta 100, pivot 0.5 and anchored position 10, offsetMin is -40 and offsetMax is 60.
// Only sizeDelta counts, because the part of the size that comes from the anchors cancels out.
glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (glm::vec2(1.0f) - pivot_);
}

// The anchored position is taken with the old anchors and pivot, then added to the reference
// computed with the new ones. A setter that leaves `anchored` alone therefore keeps it, while the
// local position may move.
template <class F> void RectTransform::Change(F&& mutate) {
    Sync();
    Rect before = ComputeRect(parentRect_);
    glm::vec2 anchored = local_ - AnchorReference(parentRect_);
    mutate(anchored);
    // Layouts re-set the same places every pass: an unmoved rectangle stamps no pose change
    // down its subtree.
    glm::vec2 xy = AnchorReference(parentRect_) + anchored;
    if (xy != local_) SetLocalXY(xy);
    Rect after = ComputeRect(parentRect_);
    // The rectangles are in own space, so a plain move compares equal and neither behaviours nor
    // children are visited.
    if (!(before == after)) AfterRectChanged(before, after);
}

void RectTransform::AfterRectChanged(const Rect& before, const Rect& after) {
    if (before.size() != after.size()) {
        OnSizeChangedEvent.Invoke();
        // Callbacks may add or remove components, so the list is gathered first and each entry is
        // resolved and checked again just before its call.
        std::vector<Ref<Component>> comps;
        for (auto& c : gameObject()->components())
            if (dynamic_cast<UIBehaviour*>(c.get())) comps.emplace_back(c.get());
        for (auto& r : comps)
            if (auto* b = dynamic_cast<UIBehaviour*>(r.Get()); b && b->isActiveAndEnabled()) {
                // An exception from one behaviour is reported, and the remaining behaviours and
                // the children are still told.
                try {
                    b->OnRectTransformDimensionsChange();
                } catch (...) {
                    ReportCallbackException("OnRectTransformDimensionsChange");
                }
            }
    }
    // Children are measured against this rectangle: let them re-read it (a moved minimum
    // corner moves their anchors even when the size stayed).
    std::vector<Ref<RectTransform>> children;
    for (Transform* child : transform()->children())
        if (auto* rt = child->gameObject()->GetComponent<RectTransform>()) children.emplace_back(rt);
    for (auto& r : children)
        if (auto* rt = r.Get()) rt->ParentRectChanged();
}

// On the first measurement there is no earlier rectangle to compare with, so it only records.
// Otherwise `before` must be computed ahead of Sync, which replaces parentRect_. A child whose two
// anchors coincide keeps its rectangle, so the notification stops there instead of going down its
// subtree.
void RectTransform::ParentRectChanged() {
    if (!synced_) {
        Sync();
        return;
    }
    Rect before = ComputeRect(parentRect_);
    Sync();
    Rect after = ComputeRect(parentRect_);
    if (!(before == after)) AfterRectChanged(before, after);
}

void RectTransform::SetAnchorMin(glm::vec2 v) {
    Change([&](glm::vec2&) { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    Change([&](glm::vec2&) { anchorMax_ = v; });
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Change([&](glm::vec2&) {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}
void RectTransform::SetPivot(glm::vec2 v) {
    Change([&](glm::vec2&) { pivot_ = v; });
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    Change([&](glm::vec2&) { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    Change([&](glm::vec2& anchored) { anchored = v; });
}
void RectTransform::SetAnchoredPosition3D(glm::vec3 v) {
    SetAnchoredPosition({v.x, v.y});
    // Read after the anchored position is set, so the x and y written back are the new ones.
    glm::vec3 lp = transform()->localPosition();
    transform()->SetLocalPosition({lp.x, lp.y, v.z});
}

// Moves the lower-left corner and leaves the upper-right where it is. With size 100, pivot 0.5 and
// anchored 0, setting -70 gives offset -20, size 120 and anchored -10: the corners are then at -70
// and 50.
void RectTransform::SetOffsetMin(glm::vec2 v) {
    Change([&](glm::vec2& anchored) {
        glm::vec2 offset = v - (anchored - sizeDelta_ * pivot_);
        sizeDelta_ -= offset;
        anchored += offset * (glm::vec2(1.0f) - pivot_);
    });
}

// The mirror case: the size grows by the offset, and the anchored position follows by the pivot's
// share, which holds the lower-left corner still.
void RectTransform::SetOffsetMax(glm::vec2 v) {
    Change([&](glm::vec2& anchored) {
        glm::vec2 offset = v - (anchored + sizeDelta_ * (glm::vec2(1.0f) - pivot_));
        sizeDelta_ += offset;
        anchored += offset * pivot_;
    });
}

// Solves ComputeRect for sizeDelta. For a width of 300 with a parent 800 wide and anchors 0.25 to
// 0.75, sizeDelta becomes 300 - 400 = -100. parentRect_ is current because Change has synced.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Change([&](glm::vec2&) {
        float parentSize = parentRect_.size()[i];
        sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&](glm::vec2& anchored) {
        float a = end ? 1.0f : 0.0f;
        anchorMin_[axis] = a;
        anchorMax_[axis] = a;
        sizeDelta_[axis] = size;
        // The pivot lies inside the rectangle, so its share of the size is added to the inset.
        // From the right edge with inset 10, size 100 and pivot 0.5 this gives -60, which puts the
        // right side at -10.
        anchored[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    });
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    // Read after the local corners, because rect() may first correct the Transform's position.
    glm::mat4 m = transform()->localToWorldMatrix();
    for (auto& p : c)
        p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    auto c = GetWorldCorners();
    std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::GetScreenRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// ---- DrivenRectTransformTracker ----

void DrivenRectTransformTracker::Add(Object* driver, RectTransform* rect,
                                     DrivenTransformProperties properties) {
    if (!rect) return;
    // The index stored for a new rectangle is the slot the push_back below fills. A repeated
    // rectangle only gains flags and keeps its first driver.
    auto [it, added] = index_.try_emplace(rect->GetInstanceID(), entries_.size());
    if (!added) {
        entries_[it->second].properties |= properties;
        return;
    }
    entries_.push_back({Ref<Object>(driver), Ref<RectTransform>(rect), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::PropertiesOf(const RectTransform* rect) const {
    auto out = DrivenTransformProperties::None;
    for (auto& e : entries_)
        if (e.rect.Get() == rect) out |= e.properties;
    return out;
}

// ---- RectTransformUtility ----

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              glm::vec2 screenPoint, const Camera* camera,
                                                              glm::vec2& localPoint) {
    if (!rect) return false;
    const Transform* t = rect->transform();
    glm::vec3 planePoint = t->position();
    glm::vec3 normal = t->forward();
    glm::vec3 origin, dir;
    if (camera) {
        Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
        origin = ray.origin;
        dir = ray.direction;
    } else {
        origin = {screenPoint.x, screenPoint.y, 0.0f};
        dir = {0.0f, 0.0f, 1.0f};
    }
    float denom = glm::dot(dir, normal);
    // The view ray is almost parallel to the plane, so dividing by denom would give no usable
    // point. localPoint is left untouched on failure.
    if (std::fabs(denom) < 1e-6f) return false;
    float s = glm::dot(planePoint - origin, normal) / denom;
    // Behind the camera counts as a miss. Without a camera the ray starts at z 0, and a plane at
    // negative z is still accepted.
    if (camera && s < 0.0f) return false;
    glm::vec3 local = t->InverseTransformPoint(origin + dir * s);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (!camera) return {world.x, world.y};
    glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

} // namespace engine
