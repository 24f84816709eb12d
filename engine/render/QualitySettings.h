#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace engine {

// One graphics profile. `antiAliasing` (multisample count) needs the frame buffers rebuilt,
// so it only changes when a level is applied with its expensive changes.
struct QualityLevel {
    std::string name;
    int antiAliasing = 0;        // 0, 2, 4 or 8 samples
    int vSyncCount = 1;          // 0: no vsync (the target frame rate caps instead), 1: every refresh
    float drawDistanceScale = 1; // multiplies every camera's far clip plane
    float particleBudget = 1;    // fraction of each particle system's maximum particles
    bool outlines = true;        // highlight outlines drawn
};

// The named graphics levels and the one in use. The default set runs from "Very Low" to
// "Ultra" and starts at "High" (index 3). Game-wide: a scene load keeps the level.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int count();
    static int GetQualityLevel();
    // Index out of range is clamped into the list (with a warning). With applyExpensiveChanges
    // false, the expensive parts of the new level (anti-aliasing) wait for a later call that
    // applies them.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    // The level's values as they are in effect now.
    static const QualityLevel& current();
    static int antiAliasing();
    static int vSyncCount();
    // Replaces the levels (content may define its own); starts at `initial`.
    static void SetLevels(std::vector<QualityLevel> levels, int initial);
    static const std::vector<QualityLevel>& levels();

    // (previous index, new index), after the change.
    static Event<int, int>& activeQualityLevelChanged();

    // The default levels at "High" (tests).
    static void Reset();
};

} // namespace engine
