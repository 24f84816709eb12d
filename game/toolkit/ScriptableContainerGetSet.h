#pragma once

#include "game/toolkit/ScriptableContainerGet.h"
#include "engine/core/Event.h"

namespace game {

// A value that code may change at run time. Every SetValue notifies, changed or not: first
// OnValueChanged with the value, then OnValueChangedNoData. The value lives in memory for
// the run (the asset is shared) and is not stored.
template <class T> class ScriptableContainerGetSet : public ScriptableContainerGet<T> {
public:
    engine::Event<T> OnValueChanged;
    engine::Event<> OnValueChangedNoData;

    void SetValue(T newValue) {
        this->value = newValue;
        OnValueChanged.Invoke(this->value);
        OnValueChangedNoData.Invoke();
    }
};

} // namespace game
