/*
 * Puts the optional prefixes in front of a message and hands it to the engine's console as debug,
 * warning or error. The forms with a context object drop it and call the plain form, which formats
 * through ModifyMessage. WriteError has a second mode, chosen while ExceptionsToLog is above 0.
 */
#include "game/base/Log.h"

#include "engine/core/Log.h"
#include "game/base/Tools.h"

namespace {
constexpr const char* kGap = "       ";  // seven blanks between the prefix and the message
}

std::string Log::ModifyMessage(const std::string& message) {
    if (ShowTimestamp && ShowFrameNumber) {
        // With FrameCount 12 this gives the time, then f12, the gap and the message; the frame
        // number alone, below, carries no f.
        return Tools::timeString() + " f" + std::to_string(FrameCount) + kGap + message;
    }
    if (ShowTimestamp) return Tools::timeString() + kGap + message;
    if (ShowFrameNumber) return std::to_string(FrameCount) + kGap + message;
    return message;
}

void Log::WriteDebug(const std::string& message) { engine::Log::debug(ModifyMessage(message)); }
void Log::WriteDebug(const std::string& message, const engine::Object*) { WriteDebug(message); }
void Log::WriteDebug2(const std::string& message) { engine::Log::debug(ModifyMessage(message)); }
void Log::WriteDebug2(const std::string& message, const engine::Object*) { WriteDebug2(message); }
void Log::WriteDebug3(const std::string& message) { engine::Log::debug(ModifyMessage(message)); }
void Log::WriteDebug3(const std::string& message, const engine::Object*) { WriteDebug3(message); }
void Log::WriteWarning(const std::string& message) { engine::Log::warning(ModifyMessage(message)); }
void Log::WriteWarning(const std::string& message, const engine::Object*) { WriteWarning(message); }
void Log::WriteWarningNonEditor(const std::string& message) { engine::Log::warning(ModifyMessage(message)); }
void Log::WriteWarningNonEditor(const std::string& message, const engine::Object*) {
    WriteWarningNonEditor(message);
}

void Log::WriteError(const std::string& message) {
    if (ExceptionsToLog <= 0) {
        engine::Log::error(ModifyMessage(message));
        return;
    }
    // Counted down before the callback runs, so errors written from inside the callback use up the
    // count and end in the plain branch. Starting from 2, two errors go out as exceptions and the
    // third as a plain error.
    ExceptionsToLog -= 1;
    // Calling an empty std::function throws, hence the test.
    if (CallbackSetCustomMetadata) CallbackSetCustomMetadata();
    // written as a logged exception, never thrown
    engine::Log::error(kExceptionPrefix, ModifyMessage(message));
}
void Log::WriteError(const std::string& message, const engine::Object*) { WriteError(message); }
