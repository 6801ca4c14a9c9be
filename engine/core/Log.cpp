/*
 * Delivers log lines to stderr or to an installed sink and holds the settings shared by all
 * callers. The templates in the header check the level, build the text and pass it to emit, which
 * writes one line at a time under a lock. Texts meant to appear once have their own set and lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    Log::Sink sink;
    std::mutex onceMutex;
    std::set<std::string> told;  // the texts written once
    std::atomic<int> minimumLevel{int(LogLevel::Debug)};
};

LogState& state() {
    // Built on first use, so logging also works during the initialization of other static objects.
    static LogState s;
    return s;
}

}  // namespace

void Log::setSink(Sink sink) {
    LogState& s = state();
    // Waits for a line in delivery, so the old sink gets no calls after this returns.
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void Log::resetSink() { setSink(nullptr); }

void Log::once(LogLevel level, const std::string& message) {
    LogState& s = state();
    {
        std::lock_guard lock(s.onceMutex);
        // Only the text is the key: the same text at another level is dropped too. The lock is
        // released before write, so the two mutexes are never held together here.
        if (!s.told.insert(message).second) return;
    }
    write(level, message);
}

// Relaxed order is enough, as no other data is published through the level.
void Log::setMinimumLevel(LogLevel level) { state().minimumLevel.store(int(level), std::memory_order_relaxed); }

LogLevel Log::minimumLevel() { return LogLevel(state().minimumLevel.load(std::memory_order_relaxed)); }

std::string_view Log::levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "unknown";
}

void Log::emit(LogLevel level, const std::string& message) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.sink) {
        s.sink(level, message);
        return;
    }
    std::string line;
    // The longest prefix, "[warning] ", and the newline add 11 characters.
    line.reserve(message.size() + 12);
    line += '[';
    line += levelName(level);
    line += "] ";
    line += message;
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine
