/*
 * Turns the angle of a grabbed dial into a character for a lock when the dial is let go. The
 * release event runs SubmitCurrentNumberToLock, which gets the sector from GetCurrentSectionIndex,
 * adds the offset and types the first character of the sum.
 */
#include "game/world/SafeDoorKeywordTyper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"

#include <cmath>
#include <string>

namespace game {

void SafeDoorKeywordTyper::Start() {
    if (GrabbableObject* dial = spinningGrabbable.Get())
        dial->OnReleased.AddListener(this, &SafeDoorKeywordTyper::SubmitCurrentNumberToLock);
}

void SafeDoorKeywordTyper::OnDestroy() {
    if (GrabbableObject* dial = spinningGrabbable.Get())
        dial->OnReleased.RemoveListener(this, &SafeDoorKeywordTyper::SubmitCurrentNumberToLock);
}

int SafeDoorKeywordTyper::GetCurrentSectionIndex() const {
    if (sectionsCount < 1) {
        engine::Log::Error("SafeDoorKeywordTyper: sectionsCount must be at least 1", this);
        return 0;
    }
    const float width = 360.0f / static_cast<float>(sectionsCount);
    const engine::Transform* dial = spinningObject.Get();
    const float z = dial ? dial->localEulerAngles().z : 0.0f;
    // With 10 sectors of 36 degrees, z 350 and offset 30 wrap to 20, which is sector 0.
    const float angle = engine::Mathf::Repeat(z + rotationOffset, 360.0f);
    // A hair of slack: an edge set exactly (36 degrees) reads back a few millionths under it.
    int index = static_cast<int>(std::floor(angle / width + 1e-4f));
    // The slack can lift an angle just under 360 to index sectionsCount; the clamp returns it to
    // the last sector.
    index = engine::Mathf::Clamp(index, 0, sectionsCount - 1);
    engine::Log::Info(engine::Format("{0} | {1}", angle, index), this);
    return reverseNumbers ? sectionsCount - 1 - index : index;
}

void SafeDoorKeywordTyper::SubmitCurrentNumberToLock() {
    KeywordLock* lock = keywordLock.Get();
    if (!lock) return;
    const std::string number = std::to_string(GetCurrentSectionIndex() + typedNumberToIndexOffset);
    lock->TypeChar(number.front());
}

} // namespace game
