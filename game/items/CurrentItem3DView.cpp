/*
 * Builds, refreshes and removes the model of the held stack. Rebuild runs once at Start and again
 * at each volume event: it clears the view when nothing is held, refreshes it when the template is
 * unchanged, and otherwise destroys it and instantiates the new template. The remembered template
 * and the view handle decide together which path is taken, so a change to one has to consider the
 * other.
 */
#include "game/items/CurrentItem3DView.h"

#include "game/toolkit/TransformFollower.h"
#include "game/items/Item3DView.h"
#include "game/items/ItemConfig.h"
#include "game/items/ItemInstance.h"
#include "game/items/inventory/SelectedVolumeController.h"
#include "engine/animation/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void CurrentItem3DView::Start() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get()) {
        holder->OnActiveVolumeUpdatedEvent.AddListener(this, &CurrentItem3DView::Rebuild);
        // Remembered so that OnDestroy takes away only a subscription that Start really made.
        _following = true;
    }
    // Shows a stack that was already held before the listener was added; without this call the
    // hand would stay empty until the next event.
    Rebuild();
}

void CurrentItem3DView::OnDestroy() {
    if (SelectedVolumeController* holder = selectedVolumeController.Get(); holder && _following)
        holder->OnActiveVolumeUpdatedEvent.RemoveListener(this, &CurrentItem3DView::Rebuild);
}

void CurrentItem3DView::Rebuild() {
    const SelectedVolumeController* holder = selectedVolumeController.Get();
    const ItemsVolumePtr held = holder ? holder->GetCurrentVolume() : nullptr;
    if (!ItemsVolumeExtensions::IsValidAndNotEmpty(held)) {
        // The template is forgotten along with the view, so taking up the same kind again makes a
        // new view instead of looking unchanged.
        _currentViewPrefab = {};
        RemoveView();
        SetArmWeights(0.0f, 0.0f);
        return;
    }
    const engine::TemplateRef prefab = held->ItemInstance()->Config()->HandViewPrefab;
    // Going from 5 units to 4 of one kind ends here with a refresh. A matching template is not
    // enough by itself: if the view has been destroyed meanwhile, it is built again. An empty
    // template has no view to miss.
    if (prefab == _currentViewPrefab && (prefab.empty() || _currentView)) {
        Refresh();
        return;
    }
    RemoveView();
    // Recorded before the view exists. If instantiating fails, the view handle stays null, so the
    // test above does not match and the next Rebuild tries again.
    _currentViewPrefab = prefab;
    if (prefab.empty()) {
        SetArmWeights(0.0f, 0.0f);
        return;
    }
    Item3DView* view = engine::Templates::Instantiate<Item3DView>(prefab.name);
    if (!view) {
        engine::Log::Warning("The hand view '" + prefab.name + "' has no Item3DView on its root", this);
        SetArmWeights(0.0f, 0.0f);
        return;
    }
    const bool third = thirdPersonHandling;
    engine::Transform* parent =
        !third ? currentItemModelParent.Get() : (view->InHandWhileInThirdPerson ? handTransform.Get() : playerTransform.Get());
    const Item3DViewOrientation& placement = third ? view->ThirdPersonOrientation : view->FirstPersonOrientation;
    // The scale is set while the view has no parent and kept through the attaching, so that it
    // is the view's scale in the world whatever the parent's.
    engine::Transform* t = view->transform();
    t->SetLocalScale(placement.LocalScale);
    t->SetParent(parent, true);
    // Position and rotation are relative to the parent, so they come after the attaching, which
    // would otherwise recompute them.
    t->SetLocalPosition(placement.LocalPosition);
    t->SetLocalEulerAngles(placement.LocalRotation);
    _currentView = view;
    if (third) {
        // Set before the Refresh below, so that the first OnViewUpdated can already tell which
        // hand model it belongs to.
        view->SetThisInstanceIsForThirdPerson(true);
        SetArmWeights(view->UseRightArmRigging ? 1.0f : 0.0f, view->UseLeftArmRigging ? 1.0f : 0.0f);
        // An arm the view does not use has weight 0, and its follower is left on its previous
        // target.
        if (view->UseRightArmRigging)
            if (TransformFollower* f = rightHandFollower.Get()) f->SetFollowedTransform(view->RightHandFollow.Get());
        if (view->UseLeftArmRigging)
            if (TransformFollower* f = leftHandFollower.Get()) f->SetFollowedTransform(view->LeftHandFollow.Get());
    } else {
        SetArmWeights(0.0f, 0.0f);
    }
    Refresh();
}

void CurrentItem3DView::Refresh() {
    Item3DView* view = _currentView.Get();
    const SelectedVolumeController* holder = selectedVolumeController.Get();
    if (!view || !holder) return;
    ItemsVolume* held = holder->GetCurrentVolume().get();
    view->OnViewUpdated(held);
    view->OnViewUpdatedEvent.Invoke(held);
}

void CurrentItem3DView::RemoveView() {
    if (Item3DView* view = _currentView.Get()) engine::Object::Destroy(view->gameObject());
    // The handle is cleared at once, so no later Refresh can reach the outgoing view even if its
    // object lasts until the end of the frame.
    _currentView.Reset(nullptr);
}

void CurrentItem3DView::SetArmWeights(float right, float left) {
    if (engine::RigConstraint* c = rightHandConstraint.Get()) c->weight = right;
    if (engine::RigConstraint* c = leftHandConstraint.Get()) c->weight = left;
}

} // namespace game
