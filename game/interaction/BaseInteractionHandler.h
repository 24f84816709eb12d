#pragma once

#include "game/interaction/IInteractionHandler.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

namespace game {

// Base of the four style handlers: every operation does nothing unless a handler defines it.
class BaseInteractionHandler : public engine::Behaviour, public IInteractionHandler {
public:
    engine::Event<> OnHandlingFinished;

    engine::Event<>& GetOnHandlingFinished() override { return OnHandlingFinished; }

    void StartHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;
    void ContinueHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;
    void StopHandling(Interactive* target, const std::shared_ptr<ItemInstance>& item) override;

protected:
    // Runs the target's interaction with (item, movement) when its switch is on; nothing when
    // it is off. Returns whether it ran.
    static bool Execute(Interactive* target, const std::shared_ptr<ItemInstance>& item, glm::vec3 movement);
};

// Base of the two styles that take time: they publish a progress between 0 and 1.
class BaseInteractionHandlerWithProgress : public BaseInteractionHandler {
public:
    // Raised with the progress when it moved by more than kProgressThreshold since the last
    // time it was raised.
    engine::Event<float> OnProgressChanged;

    static constexpr float kProgressThreshold = 0.00001f;

    virtual float GetCurrentProgress() const = 0;

    // Raises OnProgressChanged when the progress moved far enough from the last reported one;
    // smaller moves add up until they pass the threshold.
    void OnProgressUpdated();

    float GetLastReportedProgress() const { return _lastProgress; }

protected:
    float _lastProgress = 0.0f;
};

} // namespace game
