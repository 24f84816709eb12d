#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::uint64_t contextId = 0; // id of the context object, 0 when none
    std::string contextName;
};

// The game's log. Every failure on a game path is reported here as a plain message and the
// operation is skipped. Safe to call from any thread. Tests read what was logged through
// Entries() / Contains(); the console echo can be silenced for noisy tests.
class Log {
public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static std::vector<LogEntry> Entries();
    static bool Contains(std::string_view fragment);
    static bool Contains(LogLevel level, std::string_view fragment);
    static std::size_t Count(LogLevel level);
    static void Clear();

    // Console echo (stderr); on by default.
    static void SetEcho(bool echo);
    // How many entries are kept in memory; the oldest are dropped first.
    static void SetCapacity(std::size_t capacity);
};

} // namespace engine
