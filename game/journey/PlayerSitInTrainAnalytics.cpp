/*
 * Listens to the seat's sit event from Start until OnDestroy, counts the sittings and sends an
 * analytics event for the first one.
 */
#include "game/journey/PlayerSitInTrainAnalytics.h"

#include "engine/services/AnalyticsSdk.h"
#include "game/journey/Seat.h"

namespace game {

void PlayerSitInTrainAnalytics::Start() {
    if (::game::Seat* s = seat.Get())
        s->OnSitInSeatEvent.AddListener(this, &PlayerSitInTrainAnalytics::OnSit);
}

void PlayerSitInTrainAnalytics::OnDestroy() {
    if (::game::Seat* s = seat.Get())
        s->OnSitInSeatEvent.RemoveListener(this, &PlayerSitInTrainAnalytics::OnSit);
}

void PlayerSitInTrainAnalytics::OnSit() {
    // Tested before the increment, so the count is still 0 at the first sitting.
    if (_sitCount == 0) ReportFirstTimeSit();
    ++_sitCount;
}

void PlayerSitInTrainAnalytics::ReportFirstTimeSit() {
    engine::AnalyticsSdk::LogEvent("first_time_sit");
}

} // namespace game
