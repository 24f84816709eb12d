/*
 * Feeds progress reports to a fill image and blanks it once they stop coming. Each report switches
 * the display on, zeroes the timer and sets the fill. Update runs the timer only while the display
 * is on.
 */
#include "game/interaction/BaseInteranctionHandlerWithProgressVisualizer.h"

#include "game/interaction/BaseInteractionHandler.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void BaseInteranctionHandlerWithProgressVisualizer::Start() {
    if (auto* handler = multipleClicksInteractionHandler.Get())
        handler->OnProgressChanged.AddListener(
            this, &BaseInteranctionHandlerWithProgressVisualizer::OnProgressChanged);
}

void BaseInteranctionHandlerWithProgressVisualizer::OnProgressChanged(float progress) {
    StartVisualization();
    ResetTimeSinceLastVisualizationUpdate();
    UpdateIndicator(progress);
}

void BaseInteranctionHandlerWithProgressVisualizer::Update() {
    if (_isVisualizing) UpdateVisualization();
}

void BaseInteranctionHandlerWithProgressVisualizer::StartVisualization() {
    _isVisualizing = true;
}

void BaseInteranctionHandlerWithProgressVisualizer::UpdateVisualization() {
    _timePassedAfterVisualizationUpdated += engine::Time::deltaTime();
    // The limit itself still shows: with 0.5 s and frames of 0.25 s, the third Update after a
    // report clears the image.
    if (_timePassedAfterVisualizationUpdated > timeBeforeStopVisualizing) StopVisualizing();
}

void BaseInteranctionHandlerWithProgressVisualizer::UpdateIndicator(float progress) {
    if (auto* image = progressFillIndicator.Get()) image->SetFillAmount(progress);
}

void BaseInteranctionHandlerWithProgressVisualizer::StopVisualizing() {
    // Ends the counting too, so the fill is zeroed once and not on every later frame.
    _isVisualizing = false;
    UpdateIndicator(0.0f);
}

} // namespace game
