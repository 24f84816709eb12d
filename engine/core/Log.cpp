/*
 * Keeps recent log messages in a bounded in-memory queue and echoes them to stderr. Info, Warning
 * and Error all pass through Write, which builds an entry, prints it when echo is on, then appends
 * it and trims the oldest. The queries scan that same queue, and each function that touches the
 * shared state holds its one mutex while doing so.
 */
#include "engine/core/Log.h"

#include "engine/core/Object.h"

#include <cstdio>
#include <deque>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::deque<LogEntry> entries;
    std::size_t capacity = 10000;
    bool echo = true;
};

// Built on first use, so logging also works while other static objects are still being
// initialised.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // The text is copied and the context reduced to its id and name, so an entry stays readable
    // after the caller's buffer or the object is gone.
    LogEntry entry{level, std::string(message), 0, {}};
    if (context) {
        entry.contextId = context->GetInstanceID();
        entry.contextName = context->name;
    }
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.echo) {
        if (entry.contextName.empty())
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), entry.message.c_str(),
                         entry.contextName.c_str());
    }
    // Must follow the echo, because the move empties the strings that are printed.
    s.entries.push_back(std::move(entry));
    while (s.entries.size() > s.capacity) s.entries.pop_front();
}

std::vector<LogEntry> Log::Entries() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // The copy is made before the lock is released, so callers iterate without holding it.
    return {s.entries.begin(), s.entries.end()};
}

bool Log::Contains(std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& e : s.entries)
        if (e.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::Contains(LogLevel level, std::string_view fragment) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    for (auto& e : s.entries)
        if (e.level == level && e.message.find(fragment) != std::string::npos) return true;
    return false;
}

std::size_t Log::Count(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (auto& e : s.entries) n += e.level == level;
    return n;
}

void Log::Clear() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
}

void Log::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetCapacity(std::size_t capacity) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Zero becomes 1, so the newest entry is always kept.
    s.capacity = capacity ? capacity : 1;
    while (s.entries.size() > s.capacity) s.entries.pop_front();
}

} // namespace engine
