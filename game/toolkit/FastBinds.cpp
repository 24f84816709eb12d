/*
 * Walks the bindings once per frame, drops those whose developer or editor condition fails, then
 * tests any key, combination, main key and further keys in that order.
 */
#include "game/toolkit/FastBinds.h"

#include "game/toolkit/CheatingManger.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace game {

void FastBinds::Update() {
    using engine::Input;
    for (const FastBind& bind : binds) {
        if (bind.IsCheating() && !CheatingManger::CheatingEnabled()) continue;
        if (bind.IsEditorOnly() && !engine::Application::isEditor()) continue;

        if (bind.IsAnyKey() && Input::anyKeyDown()) {
            bind.ExecuteEvent();
            continue;
        }
        if (bind.IsUsingCombination()) {
            const auto& keys = bind.GetCombinationKeyCodes();
            if (keys.empty()) continue;
            // With two keys the action runs when the second goes down while the first is held;
            // with one key the loop is skipped.
            bool held = true;
            for (std::size_t i = 0; i + 1 < keys.size() && held; ++i)
                held = Input::GetKey(keys[i]);
            if (held && Input::GetKeyDown(keys.back())) bind.ExecuteEvent();
            continue;
        }
        if (Input::GetKeyDown(bind.GetKeyCode())) {
            bind.ExecuteEvent();
            continue;
        }
        // Two of these keys going down in the same frame run the action twice.
        for (engine::KeyCode key : bind.GetOtherKeyCodes())
            if (Input::GetKeyDown(key)) bind.ExecuteEvent();
    }
}

} // namespace game
