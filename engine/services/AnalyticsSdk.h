#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// The analytics service's event call, as a local stand-in: nothing leaves the machine. Each
// event is written to the log and appended as one JSON line ({"event": name, "parameters":
// {...}} with the parameters in the order given) to analytics-events.jsonl in the data
// directory of the open store (none without one), and kept in memory for this run. Main thread
// only.
class AnalyticsSdk {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    struct Parameter {
        std::string name;
        Value value;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value);
    static void LogEvent(std::string_view name, std::vector<Parameter> parameters);

    // Every event sent in this run, oldest first.
    static const std::vector<Event>& SentEvents();
    static void ResetForTests();

private:
    static inline std::vector<Event> sent_;
};

} // namespace engine
