#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

class Interactive;

// A door's open state: its Interactive toggles it, a connected door (the other leaf of a double
// door) mirrors each change one hop, and listeners (sounds, designer events, the leaf's swing)
// follow it. The bank vault opens its door through SetOpen as well.
class InteractiveDoor : public engine::Behaviour {
public:
    InteractiveDoor() { SetFramePhases(0); }

    // Told with the new state on every change, before the connected door mirrors it.
    engine::Event<bool> OnSetOpened;

    // ---- Designer values ----
    engine::Ref<Interactive> interactive;
    // Opened at the first frame through the normal path (events and mirroring).
    bool openOnStart = false;
    engine::Ref<InteractiveDoor> connectedDoor;

    bool IsOpen() const { return _isOpen; }
    bool isOpen() const { return _isOpen; }

    void ToggleOpenState() { SetOpen(!_isOpen); }
    void SetOpen(bool newOpenState) { SetOpen(newOpenState, true); }
    // Nothing when the door may not change now or is already in that state.
    void SetOpen(bool newOpenState, bool affectConnectedDoors);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    virtual void OnAwake() {}
    virtual bool CanChangeState() const { return true; }
    // Raises OnSetOpened, then mirrors the state onto the connected door (which does not mirror
    // it further).
    virtual void OnStateUpdated(bool affectConnectedDoors);

    bool _isOpen = false;
};

} // namespace game
