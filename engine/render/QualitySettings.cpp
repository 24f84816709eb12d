/*
 * Holds the game-wide list of quality levels, the selected index and the values in effect, all in
 * one State built on first use. SetQualityLevel copies a level into the effective values and
 * notifies listeners; SetLevels swaps the whole list and selects without notifying. Readers such
 * as the particle budget see a change on their next call.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<QualityLevel> DefaultLevels() {
    return {
        {"Very Low", 0, 0, 0.4f, 0.25f, false}, {"Low", 0, 1, 0.6f, 0.5f, true},
        {"Medium", 0, 1, 0.8f, 0.75f, true},    {"High", 2, 1, 1.0f, 1.0f, true},
        {"Very High", 4, 1, 1.0f, 1.0f, true},  {"Ultra", 8, 1, 1.0f, 1.0f, true},
    };
}

struct State {
    std::vector<QualityLevel> levels = DefaultLevels();
    std::vector<std::string> names;
    int index = 3;
    // A copy rather than a reference into levels, because its antiAliasing may lag behind the
    // selected level's.
    QualityLevel current;
    Event<int, int> changed;

    void RebuildNames() {
        names.clear();
        for (auto& l : levels)
            names.push_back(l.name);
    }
    State() {
        RebuildNames();
        current = levels[static_cast<std::size_t>(index)];
    }
};
State& S() {
    static State s;
    return s;
}
} // namespace

const std::vector<std::string>& QualitySettings::names() {
    return S().names;
}
int QualitySettings::count() {
    return static_cast<int>(S().levels.size());
}
int QualitySettings::GetQualityLevel() {
    return S().index;
}
const QualityLevel& QualitySettings::current() {
    return S().current;
}
int QualitySettings::antiAliasing() {
    return S().current.antiAliasing;
}
int QualitySettings::vSyncCount() {
    return S().current.vSyncCount;
}
const std::vector<QualityLevel>& QualitySettings::levels() {
    return S().levels;
}
Event<int, int>& QualitySettings::activeQualityLevelChanged() {
    return S().changed;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    auto& s = S();
    if (s.levels.empty()) return;
    int last = static_cast<int>(s.levels.size()) - 1;
    if (index < 0 || index > last) {
        Log::Warning("Quality level " + std::to_string(index) + " does not exist; using the nearest of 0.." +
                     std::to_string(last));
        index = std::clamp(index, 0, last);
    }
    int previous = s.index;
    const QualityLevel& target = s.levels[static_cast<std::size_t>(index)];
    // Going from High (2 samples) to Ultra (8) without expensive changes leaves 2 in effect.
    // Calling again with the same index and the flag set applies 8, and raises no event because
    // the index is unchanged.
    int keptAntiAliasing = s.current.antiAliasing;
    s.current = target;
    if (!applyExpensiveChanges) s.current.antiAliasing = keptAntiAliasing;
    s.index = index;
    if (previous != index) s.changed.Invoke(previous, index);
}

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int initial) {
    auto& s = S();
    // An empty list is refused because the clamp below needs a last index of at least 0, and
    // current needs a level to copy.
    if (levels.empty()) {
        Log::Warning("QualitySettings::SetLevels needs at least one level; keeping the current ones");
        return;
    }
    s.levels = std::move(levels);
    // names is a separate copy of the level names, so it must be rebuilt whenever levels is
    // replaced.
    s.RebuildNames();
    s.index = std::clamp(initial, 0, static_cast<int>(s.levels.size()) - 1);
    s.current = s.levels[static_cast<std::size_t>(s.index)];
}

void QualitySettings::Reset() {
    auto& s = S();
    s.changed.RemoveAllListeners();
    SetLevels(DefaultLevels(), 3);
}

} // namespace engine
