#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
}

namespace game {

class BaseInteractionHandlerWithProgress;

// Shows the progress of one progress handler on a fill image, and clears it to 0 after
// timeBeforeStopVisualizing seconds without a report (even while the input is still held).
class BaseInteranctionHandlerWithProgressVisualizer : public engine::Behaviour {
public:
    // Either progress handler (the name is kept from the multiple-clicks case).
    engine::Ref<BaseInteractionHandlerWithProgress> multipleClicksInteractionHandler;
    engine::Ref<engine::Image> progressFillIndicator;
    float timeBeforeStopVisualizing = 0.0f;

    bool IsVisualizing() const { return _isVisualizing; }

    // Subscribes to the handler's progress; it never unsubscribes (the subscription is bound
    // to this component and lapses with it).
    void Start() override;
    void Update() override;

    void StartVisualization();
    void UpdateVisualization();
    void UpdateIndicator(float progress);
    void ResetTimeSinceLastVisualizationUpdate() { _timePassedAfterVisualizationUpdated = 0.0f; }
    void StopVisualizing();

private:
    void OnProgressChanged(float progress);

    float _timePassedAfterVisualizationUpdated = 0.0f;
    bool _isVisualizing = false;
};

} // namespace game
