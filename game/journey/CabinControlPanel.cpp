#include "game/journey/CabinControlPanel.h"

#include "game/journey/TimeManager.h"
#include "game/journey/Locomotive.h"
#include "game/journey/Speedometer.h"
#include "engine/core/Format.h"

namespace game {

void CabinControlPanel::Update() {
    // Without a clock in the scene the time text keeps what it shows.
    if (engine::TextMeshPro* time = timeText.Get())
        if (TimeManager* clock = TimeManager::Instance()) time->SetText(clock->GetCurrentTime());
    ::game::Locomotive* train = locomotive.Get();
    if (!train) return;
    if (engine::TextMeshPro* distance = distanceText.Get())
        distance->SetText(engine::Format("{0}m", static_cast<int>(train->GetCurrentDistance())));
    if (::game::Speedometer* gauge = speedometer.Get())
        gauge->UpdateIndicator(train->GetNormalizedCurrentSpeed());
}

} // namespace game
