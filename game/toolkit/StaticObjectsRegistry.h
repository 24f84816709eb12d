#pragma once

#include "game/toolkit/RunState.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

namespace game {

// One application-wide list per element type T (a component, a data asset or an interface
// implemented by one), in registration order. It outlives scenes and is cleared only by the
// run-state reset, with its listeners. An entry destroyed without unregistering stays listed but
// reads as none; readers skip those.
template <class T> class StaticObjectsRegistry {
public:
    // Raised after every change of the list.
    static inline engine::Event<> OnRegistryUpdatedEvent;

    // A missing entry or one already listed is ignored.
    static void Register(T* newEntry) {
        HookReset();
        if (!newEntry || IndexOf(newEntry) >= 0) return;
        engine::Ref<T> entry(newEntry);
        if (!entry) return; // not backed by an engine object: nothing to track
        _objectsList.push_back(entry);
        OnRegistryUpdatedEvent.Invoke();
    }

    // A missing entry or one not listed is ignored.
    static void UnRegister(T* newEntry) {
        HookReset();
        if (!newEntry) return;
        int index = IndexOf(newEntry);
        if (index < 0) return;
        _objectsList.erase(_objectsList.begin() + index);
        OnRegistryUpdatedEvent.Invoke();
    }

    static const std::vector<engine::Ref<T>>& GetObjectsList() {
        HookReset();
        return _objectsList;
    }

    // Empties the list (a new run), telling the change once when it held anything.
    static void Clear() {
        if (_objectsList.empty()) return;
        _objectsList.clear();
        OnRegistryUpdatedEvent.Invoke();
    }

private:
    static int IndexOf(T* entry) {
        auto it = std::find_if(_objectsList.begin(), _objectsList.end(),
                               [entry](const engine::Ref<T>& r) { return r.Get() == entry; });
        return it == _objectsList.end() ? -1 : static_cast<int>(it - _objectsList.begin());
    }

    static void Forget() {
        _objectsList.clear();
        OnRegistryUpdatedEvent.RemoveAllListeners();
    }

    // A template's statics exist once per element type, so each type hooks its own reset. The
    // flag is set while the program starts, for every element type whose operations are used
    // anywhere: they name it, which makes the compiler keep it.
    static void HookReset() { static_cast<void>(&resetWithRun_); }
    static inline const bool resetWithRun_ = ResetWithRunState(&Forget);

    static inline std::vector<engine::Ref<T>> _objectsList;
};

} // namespace game
