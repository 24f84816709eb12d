/*
 * Polls the train's straight-line distance and logs one event for each new whole kilometre; moving
 * back towards the start never lowers the last one reported.
 */
#include "game/journey/LocomotiveDistanceAnalytics.h"

#include "engine/services/AnalyticsSdk.h"
#include "game/journey/Locomotive.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

void LocomotiveDistanceAnalytics::Update() {
    ::game::Locomotive* train = locomotive.Get();
    if (!train) return;
    // Truncates twice: 2999.9 m becomes 2999, then 2999 / 1000 gives kilometre 2.
    int kilometer = static_cast<int>(train->GetCurrentDistance()) / 1000;
    if (_lastReportedKilometer < kilometer) ReportDistanceReached(_lastReportedKilometer + 1);
}

void LocomotiveDistanceAnalytics::ReportDistanceReached(int kilometer) {
    _lastReportedKilometer = kilometer;
    engine::AnalyticsSdk::LogEvent("Distance_reached", "kilometer", kilometer);
    engine::Log::Info("Distance reached: " + std::to_string(kilometer), this);
}

} // namespace game
