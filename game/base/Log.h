#pragma once
// The game's message formatter: debug, warning and error lines with an optional local-time and
// frame-number prefix, and a count of error messages to write as logged exceptions. Nothing in the
// game switches the prefixes on, so by default messages pass through unchanged.
//
// This is the global-namespace Log; the engine's console is engine::Log. Code that uses both names
// them in full (::Log / engine::Log) and does not pull namespace engine in.
//
// The context object of the second form of each call is accepted for the callers' sake; the engine's
// console has no object links, so it is not shown.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Object;
}

class Log {
public:
    using DSetCustomMetadata = std::function<void()>;

    static inline bool ShowTimestamp = false;
    static inline bool ShowFrameNumber = false;
    static inline std::int32_t FrameCount = 0;
    // While above 0, each error message is written as a logged exception and this goes down by 1.
    static inline std::int32_t ExceptionsToLog = 0;
    // Called before each error that is written as a logged exception.
    static inline DSetCustomMetadata CallbackSetCustomMetadata;

    static void WriteDebug(const std::string& message);
    static void WriteDebug(const std::string& message, const engine::Object* context);
    static void WriteDebug2(const std::string& message);
    static void WriteDebug2(const std::string& message, const engine::Object* context);
    static void WriteDebug3(const std::string& message);
    static void WriteDebug3(const std::string& message, const engine::Object* context);
    static void WriteWarning(const std::string& message);
    static void WriteWarning(const std::string& message, const engine::Object* context);
    static void WriteWarningNonEditor(const std::string& message);
    static void WriteWarningNonEditor(const std::string& message, const engine::Object* context);
    static void WriteError(const std::string& message);
    static void WriteError(const std::string& message, const engine::Object* context);

    // The message with the switched-on prefixes in front.
    static std::string ModifyMessage(const std::string& message);

    // The text a logged exception is written with.
    static constexpr const char* kExceptionPrefix = "Exception: ";
};
