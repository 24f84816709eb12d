#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

// The game's analytics facade. It accepts events and sends nothing: the few events the game
// does send (kilometres travelled, the first sit) go straight to the service's event call
// (AnalyticsSdk). Lives for the whole run: the first copy keeps the slot and moves to the
// app-lifetime scene; a later copy removes its whole object.
class AnalyticsManager : public engine::Behaviour {
public:
    static AnalyticsManager* Instance() { return instance_.Get(); }

    AnalyticsManager() { SetFramePhases(0); }

    void ReportEvent(std::string_view eventName) { (void)eventName; }
    void ReportEvent(std::string_view eventName, const std::map<std::string, std::string>& values) {
        (void)eventName;
        (void)values;
    }
    void ReportEvent(std::string_view eventName, std::string_view parameterName,
                     std::string_view parameterValue) {
        (void)eventName;
        (void)parameterName;
        (void)parameterValue;
    }
    void ReportMissionCompleteEvent(int chapterValue, int rangValue, int missionValue) {
        (void)chapterValue;
        (void)rangValue;
        (void)missionValue;
    }

    void Awake() override;

private:
    static inline engine::Ref<AnalyticsManager> instance_;
};

} // namespace game
