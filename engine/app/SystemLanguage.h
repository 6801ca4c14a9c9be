/*
 * Gives three int-based enums explicit values, so reordering the entries does not change their
 * numbers.
 */
#pragma once
// The languages the game can be told about, with their fixed numbering, and the platform and network kinds
// the application reports.

#include "engine/core/EnumNames.h"

namespace engine {

// Zero is Afrikaans, so a zeroed value is a real language and not Unknown. Unknown is not the last
// value either: Hindi follows it at 43, and a loop that stops at Unknown misses it.
ENGINE_ENUM(SystemLanguage, int,
            Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6,
            Czech = 7, Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13,
            French = 14, German = 15, Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19,
            Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Latvian = 24, Lithuanian = 25,
            Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29, Russian = 30, SerboCroatian = 31,
            Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37,
            Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
            Hindi = 43);

// The numbers have gaps, so they cannot serve as a dense index.
ENGINE_ENUM(RuntimePlatform, int, OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7,
            IPhonePlayer = 8, Android = 11, LinuxPlayer = 13, LinuxEditor = 16);

// Only zero means unreachable; both other values are reachable.
ENGINE_ENUM(NetworkReachability, int, NotReachable = 0, ReachableViaCarrierDataNetwork = 1,
            ReachableViaLocalAreaNetwork = 2);

}  // namespace engine
