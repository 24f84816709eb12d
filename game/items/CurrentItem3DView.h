#pragma once

#include "game/toolkit/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Templates.h"

namespace engine {
class RigConstraint;
}

namespace game {

class Item3DView;
class SelectedVolumeController;
class TransformFollower;

// The hand model: shows the held kind's hand-view template under the first-person hand, or in
// third person under the model's hand point (or its body), and keeps it refreshed from the held
// stack. The view is made again only when the held kind's template changes; nothing is shown
// while nothing, or an empty stack, is held. In third person the arms aim at the view's hand
// points where the template asks for it.
class CurrentItem3DView : public engine::Behaviour {
public:
    engine::Ref<SelectedVolumeController> selectedVolumeController;
    TransformRef currentItemModelParent;
    bool thirdPersonHandling = false;
    TransformRef handTransform;
    TransformRef playerTransform;
    engine::Ref<engine::RigConstraint> rightHandConstraint;
    engine::Ref<engine::RigConstraint> leftHandConstraint;
    engine::Ref<TransformFollower> rightHandFollower;
    engine::Ref<TransformFollower> leftHandFollower;

    Item3DView* GetCurrentView() const { return _currentView.Get(); }

    void Rebuild();

    void Start() override;
    void OnDestroy() override;

private:
    void SetArmWeights(float right, float left);
    void RemoveView();
    void Refresh();

    engine::TemplateRef _currentViewPrefab;
    engine::Ref<Item3DView> _currentView;
    bool _following = false;
};

} // namespace game
