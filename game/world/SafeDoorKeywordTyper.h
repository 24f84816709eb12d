#pragma once

#include "game/interaction/GrabbableObject.h"
#include "game/toolkit/TransformRef.h"
#include "game/world/KeywordLock.h"
#include "engine/core/Component.h"

namespace game {

// A safe's dial: a wheel the player grabs and turns, typing one digit into its lock each time it
// is let go, the digit of the sector it stopped in. Sectors are counted from the dial's zero
// (turned by rotationOffset) in the direction its local Z rotation grows.
class SafeDoorKeywordTyper : public engine::Behaviour {
public:
    SafeDoorKeywordTyper() { SetFramePhases(0); }

    engine::Ref<KeywordLock> keywordLock;
    engine::Ref<GrabbableObject> spinningGrabbable;
    // Its local rotation about Z is read.
    TransformRef spinningObject;
    int sectionsCount = 10;
    float rotationOffset = 0.0f;
    // Added to the sector index before it is typed; only its first character is typed (so 10
    // types "1").
    int typedNumberToIndexOffset = 0;
    bool reverseNumbers = false;

    // The sector the dial stands in, 0 to sectionsCount - 1. The angle with its offset wraps
    // round the dial, so no offset ever reads past the last sector.
    int GetCurrentSectionIndex() const;
    void SubmitCurrentNumberToLock();

    void Start() override;
    void OnDestroy() override;
};

} // namespace game
