#pragma once

#include "game/presentation/ViewSetup.h"
#include "engine/core/Component.h"

#include <optional>
#include <vector>

namespace game {

class AToggleable;
class PlayerController;
class PlayerRotationController;
class PlayerVisualsRotator;

// Applies view setups and keeps a history of them, so that a mode can be left for the one
// before. At its first frame the default setup is applied alone. Applying casts this
// controller's votes on the steered switches (so each setup replaces the votes of the one
// before; leaving undoes nothing by itself) and hands the camera part to the camera-rig
// controller. The newest instance wins and the slot is never cleared.
class ViewSetupController : public engine::Behaviour {
public:
    ViewSetupController() { SetFramePhases(0); }

    static ViewSetupController* Instance() { return instance_.Get(); }

    engine::Ref<::game::PlayerController> playerController;
    engine::Ref<PlayerVisualsRotator> visualsRotator;
    engine::Ref<AToggleable> interactionSwitch;
    engine::Ref<AToggleable> grabbingToggle;
    engine::Ref<PlayerRotationController> cameraController;
    // A listed (from, to) pair keeps the left setup's de-applied notification quiet.
    std::vector<ViewSetupTransition> doNotCallOnDeApplyTransitions;
    ViewSetup defaultSetup;

    // `owner` holds the setup (a CustomViewSetup); once it is gone its entries are skipped.
    void ApplyNewSetup(ViewSetup& viewSetup, engine::Object* owner = nullptr);
    void GoToPreviousSetup();
    void TryExitCurrentSetup();
    void ResetSetup();
    void ResetSetupHistory();
    void ApplySetup(ViewSetup& viewSetup);
    void OnDeApplyCurrentSetup(const std::optional<ViewSetupTransition>& transition);

    // The top of the history, or none.
    ViewSetup* CurrentSetup() const;
    int HistoryCount() const;

    void Awake() override { instance_.Reset(this); }
    void Start() override;
    void OnDestroy() override;

private:
    struct Entry {
        ViewSetup* setup = nullptr;
        engine::Ref<engine::Object> owner;
        bool ownedByController = false;
        bool Alive() const { return setup && (ownedByController || owner.Get()); }
    };
    void DropDeadEntries();

    std::vector<Entry> _setupHistory;
    static inline engine::Ref<ViewSetupController> instance_;
};

} // namespace game
