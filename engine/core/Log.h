#pragma once
// Diagnostics: one line per message to stderr, prefixed with its level ("[debug] ", "[info] ",
// "[warning] ", "[error] "). Debug lines are for developers; info lines say what the game is doing
// for whoever runs it. Tests can capture the lines with setSink. Safe to call from any thread.
//
// The variadic forms stream their arguments one after the other, with numbers written in the
// game's own number forms: floats and doubles as formatFloat / formatDouble, bools as "True" /
// "False", 8-bit integers as numbers.

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... Args>
    static void debug(const Args&... args) {
        write(LogLevel::Debug, args...);
    }
    template <class... Args>
    static void info(const Args&... args) {
        write(LogLevel::Info, args...);
    }
    template <class... Args>
    static void warning(const Args&... args) {
        write(LogLevel::Warning, args...);
    }
    template <class... Args>
    static void error(const Args&... args) {
        write(LogLevel::Error, args...);
    }

    template <class... Args>
    static void write(LogLevel level, const Args&... args) {
        if (!enabled(level)) return;
        std::ostringstream out;
        (append(out, args), ...);
        emit(level, out.str());
    }

    // Writes the line the first time this text comes, at that level, and drops it every later
    // time: for faults of content that would otherwise repeat every frame or every fight.
    static void once(LogLevel level, const std::string& message);

    // Sends every line to the sink (without prefix or newline) instead of stderr. The sink is called
    // under the log's lock, one line at a time; it must not log itself.
    static void setSink(Sink sink);
    static void resetSink();
    // Lines below this level are dropped; Debug (everything) by default.
    static void setMinimumLevel(LogLevel level);
    static LogLevel minimumLevel();
    static bool enabled(LogLevel level) { return int(level) >= int(minimumLevel()); }
    // "debug", "info", "warning", "error".
    static std::string_view levelName(LogLevel level);

private:
    static void emit(LogLevel level, const std::string& message);

    template <class T>
    static void append(std::ostringstream& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out << (value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, float>) {
            out << formatFloat(value);
        } else if constexpr (std::is_same_v<T, double>) {
            out << formatDouble(value);
        } else if constexpr (std::is_same_v<T, std::int8_t> || std::is_same_v<T, std::uint8_t>) {
            out << int(value);
        } else {
            out << value;
        }
    }
};

}  // namespace engine
