/*
 * Records analytics events locally. The shorter LogEvent overloads forward to the one taking a
 * vector, which builds one JSON line, logs it, appends it to the file and then stores the event in
 * sent_.
 */
#include "engine/services/AnalyticsSdk.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace {

Json ToJson(const AnalyticsSdk::Event& e) {
    Json parameters = Json::object();
    for (const auto& p : e.parameters)
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    return Json{{"event", e.name}, {"parameters", parameters}};
}

void Append(const std::string& line) {
    std::error_code ec;
    std::filesystem::path dir = PlayerPrefs::DataDir();
    // No store open, no data directory: the event stays in memory (and the log) rather than
    // landing in whatever directory the process was started from.
    if (dir.empty()) return;
    // The error code keeps a failure here from throwing; the open below then fails and logs the
    // warning.
    std::filesystem::create_directories(dir, ec);
    std::ofstream out(dir / "analytics-events.jsonl", std::ios::app);
    if (!out) {
        Log::Warning("Analytics: cannot write " + (dir / "analytics-events.jsonl").string());
        return;
    }
    out << line << '\n';
}

} // namespace

void AnalyticsSdk::LogEvent(std::string_view name) {
    LogEvent(name, std::vector<Parameter>{});
}

void AnalyticsSdk::LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) {
    LogEvent(name, std::vector<Parameter>{{std::string(parameter), value}});
}

void AnalyticsSdk::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    Event e{std::string(name), std::move(parameters)};
    std::string line = ToCompactJson(ToJson(e));
    Log::Info("Analytics event " + line);
    Append(line);
    // Moved last, since the line is built from e; the event is kept even when the file could not
    // be written.
    sent_.push_back(std::move(e));
}

const std::vector<AnalyticsSdk::Event>& AnalyticsSdk::SentEvents() {
    return sent_;
}

void AnalyticsSdk::ResetForTests() {
    sent_.clear();
}

} // namespace engine
