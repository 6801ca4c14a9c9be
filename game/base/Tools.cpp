/*
 * Provides helpers for clock readings, texts, scene objects, canvas and camera conversions, random
 * choices, aiming, raycasts and mesh measures. The clock functions all start from
 * unixNanoseconds(), either directly or through localNow(). Text functions that count or cut
 * characters convert to UTF-16 first and back at the end, so their positions and widths are UTF-16
 * code units. The state shared between calls is small: the layer masks set by awake(), the force
 * table filled by reseedForceValues() and the hit list written by GraphicsRaycast(). awake() has
 * to run before the terrain raycasts, which read its masks.
 */
#include "game/base/Tools.h"

#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/app/WallClock.h"
#include "engine/content/Resources.h"
#include "engine/core/Convert.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Utf16.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/DataUtils.h"
#include "game/base/GlobalTypeInfoAsset.h"
#include "game/base/ResLoad.h"

// Names the base class and no fields, so none of the state of Tools is known to the registry
// through this entry.
ENGINE_REGISTER(Tools) { t.base<engine::Behaviour>(); }

namespace {

// A tick is 100 nanoseconds, hence ten million to the second and ten thousand to the millisecond;
// getTicks() divides nanoseconds by 100 for the same reason.
constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t TicksPerMillisecond = 10000;

// Every reading of the date goes through the one wall clock, which tests can set.
std::int64_t unixNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(engine::WallClock::now().time_since_epoch()).count();
}

// Local broken-down time and the offset of local time from UTC, in seconds.
struct LocalNow {
    tm parts{};
    long offsetSeconds = 0;
    std::int64_t unixNs = 0;
};

// Reads the clock once and derives both the calendar parts and unixNs from that reading. Two
// readings could fall on either side of a second, and timeString() would then join the seconds of
// one moment to the milliseconds of another.
LocalNow localNow() {
    LocalNow now;
    now.unixNs = unixNanoseconds();
    now.parts = engine::WallClock::localTime(engine::WallClock::time_point(
        std::chrono::duration_cast<engine::WallClock::clock::duration>(std::chrono::nanoseconds(now.unixNs))));
    // tm_gmtoff is the offset east of UTC with daylight saving included, so it belongs to this
    // very moment and must not be kept for later readings.
    now.offsetSeconds = now.parts.tm_gmtoff;
    return now;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so the leap day is the last day
    // of a counted year and needs no special case. For 1970-01-01, y becomes 1969.
    y -= m <= 2;
    // An era is 400 years. Division in C++ rounds toward zero, so negative years are shifted by
    // 399 first to round down and keep yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year that starts on 1 March, from 0. The term (153 * month + 2) / 5 gives the days
    // before that month: for January, month 10, it is 1532 / 5 = 306.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era has 146097 days, and 719468 is the count that falls on 1970-01-01. Traced for that
    // date: era 4, yoe 369, doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// A span of whole seconds split like a time span: every part carries the sign of the span.
struct Span {
    int days, hours, minutes, seconds;
    // Division and remainder run from left to right: 90061 gives 1 day, 1 hour, 1 minute and 1
    // second. Both round toward zero, so -90 gives minutes -1 and seconds -30.
    explicit Span(int total)
        : days(total / 86400), hours(total / 3600 % 24), minutes(total / 60 % 60), seconds(total % 60) {}
};

// The duration texts are built in a small character buffer.
class CacheText {
public:
    // Writes the digits at the current end of the buffer; the call's return value is taken as the
    // number of characters added.
    void number(int value) { length_ += DataUtils::intToStringCharArr(value, chars_, length_); }
    void put(char c) {
        // Once the 25 characters are used up, further ones are dropped, so the buffer is not
        // overrun.
        if (static_cast<std::size_t>(length_) < chars_.size()) chars_[static_cast<std::size_t>(length_++)] = c;
    }
    std::string text() const { return std::string(chars_.data(), static_cast<std::size_t>(length_)); }

private:
    std::array<char, 25> chars_{};
    int length_ = 0;
};

std::u16string u16(std::string_view s) { return engine::toUtf16(s); }
std::string u8(std::u16string_view s) { return engine::fromUtf16(s); }

// Both kinds of slash count, so paths written in either style are split the same way.
bool isSeparator(char16_t c) { return c == u'/' || c == u'\\'; }

// The last position of a character matching pred, when it stands at position 2 or later.
template <class Pred>
std::ptrdiff_t lastFromTwo(const std::u16string& s, Pred pred) {
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 1; i >= 0; --i) {
        // The search ends at the last match even when that match stands too early: an earlier one
        // could only stand further left still.
        if (pred(s[static_cast<std::size_t>(i)])) return i >= 2 ? i : -1;
    }
    return -1;
}

std::string hex2(int value) {
    // At least two upper-case digits of the 32-bit pattern, as the game's formatter writes them.
    static constexpr char digits[] = "0123456789ABCDEF";
    // Going through unsigned makes the shift below bring in zeros, so the loop ends for negative
    // values too; -1 gives "FFFFFFFF".
    std::uint32_t v = static_cast<std::uint32_t>(value);
    std::string out;
    // The body runs at least once, so 0 yields one digit, which the padding below turns into "00".
    // 10 gives "0A", and 256 gives the three digits "100".
    do {
        out.insert(out.begin(), digits[v & 15u]);
        v >>= 4;
    } while (v != 0);
    if (out.size() < 2) out.insert(out.begin(), '0');
    return out;
}

// Code points of the basic plane kept by the name filter: letters (Lu Ll Lt Lm Lo), numbers
// (Nd Nl No), punctuation (Pc Pd Ps Pe Pi Pf Po) and currency signs (Sc). Unicode 14.
struct CodeRange {
    char16_t first, last;
};
// Must stay in ascending order without overlaps, because keptInName() searches it by halving.
// Surrogate code units lie in none of the ranges, so a character outside the basic plane loses
// both of its halves.
constexpr CodeRange kNameCharacters[] = {
    {0x0021, 0x002A}, {0x002C, 0x003B}, {0x003F, 0x005D}, {0x005F, 0x005F}, {0x0061, 0x007B}, {0x007D, 0x007D},
    {0x00A1, 0x00A5}, {0x00A7, 0x00A7}, {0x00AA, 0x00AB}, {0x00B2, 0x00B3}, {0x00B5, 0x00B7}, {0x00B9, 0x00D6},
    {0x00D8, 0x00F6}, {0x00F8, 0x02C1}, {0x02C6, 0x02D1}, {0x02E0, 0x02E4}, {0x02EC, 0x02EC}, {0x02EE, 0x02EE},
    {0x0370, 0x0374}, {0x0376, 0x0377}, {0x037A, 0x037F}, {0x0386, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03F5}, {0x03F7, 0x0481}, {0x048A, 0x052F}, {0x0531, 0x0556}, {0x0559, 0x058A}, {0x058F, 0x058F},
    {0x05BE, 0x05BE}, {0x05C0, 0x05C0}, {0x05C3, 0x05C3}, {0x05C6, 0x05C6}, {0x05D0, 0x05EA}, {0x05EF, 0x05F4},
    {0x0609, 0x060D}, {0x061B, 0x061B}, {0x061D, 0x064A}, {0x0660, 0x066F}, {0x0671, 0x06D5}, {0x06E5, 0x06E6},
    {0x06EE, 0x06FC}, {0x06FF, 0x070D}, {0x0710, 0x0710}, {0x0712, 0x072F}, {0x074D, 0x07A5}, {0x07B1, 0x07B1},
    {0x07C0, 0x07EA}, {0x07F4, 0x07F5}, {0x07F7, 0x07FA}, {0x07FE, 0x0815}, {0x081A, 0x081A}, {0x0824, 0x0824},
    {0x0828, 0x0828}, {0x0830, 0x083E}, {0x0840, 0x0858}, {0x085E, 0x085E}, {0x0860, 0x086A}, {0x0870, 0x0887},
    {0x0889, 0x088E}, {0x08A0, 0x08C9}, {0x0904, 0x0939}, {0x093D, 0x093D}, {0x0950, 0x0950}, {0x0958, 0x0961},
    {0x0964, 0x0980}, {0x0985, 0x098C}, {0x098F, 0x0990}, {0x0993, 0x09A8}, {0x09AA, 0x09B0}, {0x09B2, 0x09B2},
    {0x09B6, 0x09B9}, {0x09BD, 0x09BD}, {0x09CE, 0x09CE}, {0x09DC, 0x09DD}, {0x09DF, 0x09E1}, {0x09E6, 0x09F9},
    {0x09FB, 0x09FD}, {0x0A05, 0x0A0A}, {0x0A0F, 0x0A10}, {0x0A13, 0x0A28}, {0x0A2A, 0x0A30}, {0x0A32, 0x0A33},
    {0x0A35, 0x0A36}, {0x0A38, 0x0A39}, {0x0A59, 0x0A5C}, {0x0A5E, 0x0A5E}, {0x0A66, 0x0A6F}, {0x0A72, 0x0A74},
    {0x0A76, 0x0A76}, {0x0A85, 0x0A8D}, {0x0A8F, 0x0A91}, {0x0A93, 0x0AA8}, {0x0AAA, 0x0AB0}, {0x0AB2, 0x0AB3},
    {0x0AB5, 0x0AB9}, {0x0ABD, 0x0ABD}, {0x0AD0, 0x0AD0}, {0x0AE0, 0x0AE1}, {0x0AE6, 0x0AF1}, {0x0AF9, 0x0AF9},
    {0x0B05, 0x0B0C}, {0x0B0F, 0x0B10}, {0x0B13, 0x0B28}, {0x0B2A, 0x0B30}, {0x0B32, 0x0B33}, {0x0B35, 0x0B39},
    {0x0B3D, 0x0B3D}, {0x0B5C, 0x0B5D}, {0x0B5F, 0x0B61}, {0x0B66, 0x0B6F}, {0x0B71, 0x0B77}, {0x0B83, 0x0B83},
    {0x0B85, 0x0B8A}, {0x0B8E, 0x0B90}, {0x0B92, 0x0B95}, {0x0B99, 0x0B9A}, {0x0B9C, 0x0B9C}, {0x0B9E, 0x0B9F},
    {0x0BA3, 0x0BA4}, {0x0BA8, 0x0BAA}, {0x0BAE, 0x0BB9}, {0x0BD0, 0x0BD0}, {0x0BE6, 0x0BF2}, {0x0BF9, 0x0BF9},
    {0x0C05, 0x0C0C}, {0x0C0E, 0x0C10}, {0x0C12, 0x0C28}, {0x0C2A, 0x0C39}, {0x0C3D, 0x0C3D}, {0x0C58, 0x0C5A},
    {0x0C5D, 0x0C5D}, {0x0C60, 0x0C61}, {0x0C66, 0x0C6F}, {0x0C77, 0x0C7E}, {0x0C80, 0x0C80}, {0x0C84, 0x0C8C},
    {0x0C8E, 0x0C90}, {0x0C92, 0x0CA8}, {0x0CAA, 0x0CB3}, {0x0CB5, 0x0CB9}, {0x0CBD, 0x0CBD}, {0x0CDD, 0x0CDE},
    {0x0CE0, 0x0CE1}, {0x0CE6, 0x0CEF}, {0x0CF1, 0x0CF2}, {0x0D04, 0x0D0C}, {0x0D0E, 0x0D10}, {0x0D12, 0x0D3A},
    {0x0D3D, 0x0D3D}, {0x0D4E, 0x0D4E}, {0x0D54, 0x0D56}, {0x0D58, 0x0D61}, {0x0D66, 0x0D78}, {0x0D7A, 0x0D7F},
    {0x0D85, 0x0D96}, {0x0D9A, 0x0DB1}, {0x0DB3, 0x0DBB}, {0x0DBD, 0x0DBD}, {0x0DC0, 0x0DC6}, {0x0DE6, 0x0DEF},
    {0x0DF4, 0x0DF4}, {0x0E01, 0x0E30}, {0x0E32, 0x0E33}, {0x0E3F, 0x0E46}, {0x0E4F, 0x0E5B}, {0x0E81, 0x0E82},
    {0x0E84, 0x0E84}, {0x0E86, 0x0E8A}, {0x0E8C, 0x0EA3}, {0x0EA5, 0x0EA5}, {0x0EA7, 0x0EB0}, {0x0EB2, 0x0EB3},
    {0x0EBD, 0x0EBD}, {0x0EC0, 0x0EC4}, {0x0EC6, 0x0EC6}, {0x0ED0, 0x0ED9}, {0x0EDC, 0x0EDF}, {0x0F00, 0x0F00},
    {0x0F04, 0x0F12}, {0x0F14, 0x0F14}, {0x0F20, 0x0F33}, {0x0F3A, 0x0F3D}, {0x0F40, 0x0F47}, {0x0F49, 0x0F6C},
    {0x0F85, 0x0F85}, {0x0F88, 0x0F8C}, {0x0FD0, 0x0FD4}, {0x0FD9, 0x0FDA}, {0x1000, 0x102A}, {0x103F, 0x1055},
    {0x105A, 0x105D}, {0x1061, 0x1061}, {0x1065, 0x1066}, {0x106E, 0x1070}, {0x1075, 0x1081}, {0x108E, 0x108E},
    {0x1090, 0x1099}, {0x10A0, 0x10C5}, {0x10C7, 0x10C7}, {0x10CD, 0x10CD}, {0x10D0, 0x1248}, {0x124A, 0x124D},
    {0x1250, 0x1256}, {0x1258, 0x1258}, {0x125A, 0x125D}, {0x1260, 0x1288}, {0x128A, 0x128D}, {0x1290, 0x12B0},
    {0x12B2, 0x12B5}, {0x12B8, 0x12BE}, {0x12C0, 0x12C0}, {0x12C2, 0x12C5}, {0x12C8, 0x12D6}, {0x12D8, 0x1310},
    {0x1312, 0x1315}, {0x1318, 0x135A}, {0x1360, 0x137C}, {0x1380, 0x138F}, {0x13A0, 0x13F5}, {0x13F8, 0x13FD},
    {0x1400, 0x166C}, {0x166E, 0x167F}, {0x1681, 0x169C}, {0x16A0, 0x16F8}, {0x1700, 0x1711}, {0x171F, 0x1731},
    {0x1735, 0x1736}, {0x1740, 0x1751}, {0x1760, 0x176C}, {0x176E, 0x1770}, {0x1780, 0x17B3}, {0x17D4, 0x17DC},
    {0x17E0, 0x17E9}, {0x17F0, 0x17F9}, {0x1800, 0x180A}, {0x1810, 0x1819}, {0x1820, 0x1878}, {0x1880, 0x1884},
    {0x1887, 0x18A8}, {0x18AA, 0x18AA}, {0x18B0, 0x18F5}, {0x1900, 0x191E}, {0x1944, 0x196D}, {0x1970, 0x1974},
    {0x1980, 0x19AB}, {0x19B0, 0x19C9}, {0x19D0, 0x19DA}, {0x1A00, 0x1A16}, {0x1A1E, 0x1A54}, {0x1A80, 0x1A89},
    {0x1A90, 0x1A99}, {0x1AA0, 0x1AAD}, {0x1B05, 0x1B33}, {0x1B45, 0x1B4C}, {0x1B50, 0x1B60}, {0x1B7D, 0x1B7E},
    {0x1B83, 0x1BA0}, {0x1BAE, 0x1BE5}, {0x1BFC, 0x1C23}, {0x1C3B, 0x1C49}, {0x1C4D, 0x1C88}, {0x1C90, 0x1CBA},
    {0x1CBD, 0x1CC7}, {0x1CD3, 0x1CD3}, {0x1CE9, 0x1CEC}, {0x1CEE, 0x1CF3}, {0x1CF5, 0x1CF6}, {0x1CFA, 0x1CFA},
    {0x1D00, 0x1DBF}, {0x1E00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57},
    {0x1F59, 0x1F59}, {0x1F5B, 0x1F5B}, {0x1F5D, 0x1F5D}, {0x1F5F, 0x1F7D}, {0x1F80, 0x1FB4}, {0x1FB6, 0x1FBC},
    {0x1FBE, 0x1FBE}, {0x1FC2, 0x1FC4}, {0x1FC6, 0x1FCC}, {0x1FD0, 0x1FD3}, {0x1FD6, 0x1FDB}, {0x1FE0, 0x1FEC},
    {0x1FF2, 0x1FF4}, {0x1FF6, 0x1FFC}, {0x2010, 0x2027}, {0x2030, 0x2043}, {0x2045, 0x2051}, {0x2053, 0x205E},
    {0x2070, 0x2071}, {0x2074, 0x2079}, {0x207D, 0x2089}, {0x208D, 0x208E}, {0x2090, 0x209C}, {0x20A0, 0x20C0},
    {0x2102, 0x2102}, {0x2107, 0x2107}, {0x210A, 0x2113}, {0x2115, 0x2115}, {0x2119, 0x211D}, {0x2124, 0x2124},
    {0x2126, 0x2126}, {0x2128, 0x2128}, {0x212A, 0x212D}, {0x212F, 0x2139}, {0x213C, 0x213F}, {0x2145, 0x2149},
    {0x214E, 0x214E}, {0x2150, 0x2189}, {0x2308, 0x230B}, {0x2329, 0x232A}, {0x2460, 0x249B}, {0x24EA, 0x24FF},
    {0x2768, 0x2793}, {0x27C5, 0x27C6}, {0x27E6, 0x27EF}, {0x2983, 0x2998}, {0x29D8, 0x29DB}, {0x29FC, 0x29FD},
    {0x2C00, 0x2CE4}, {0x2CEB, 0x2CEE}, {0x2CF2, 0x2CF3}, {0x2CF9, 0x2D25}, {0x2D27, 0x2D27}, {0x2D2D, 0x2D2D},
    {0x2D30, 0x2D67}, {0x2D6F, 0x2D70}, {0x2D80, 0x2D96}, {0x2DA0, 0x2DA6}, {0x2DA8, 0x2DAE}, {0x2DB0, 0x2DB6},
    {0x2DB8, 0x2DBE}, {0x2DC0, 0x2DC6}, {0x2DC8, 0x2DCE}, {0x2DD0, 0x2DD6}, {0x2DD8, 0x2DDE}, {0x2E00, 0x2E4F},
    {0x2E52, 0x2E5D}, {0x3001, 0x3003}, {0x3005, 0x3011}, {0x3014, 0x301F}, {0x3021, 0x3029}, {0x3030, 0x3035},
    {0x3038, 0x303D}, {0x3041, 0x3096}, {0x309D, 0x30FF}, {0x3105, 0x312F}, {0x3131, 0x318E}, {0x3192, 0x3195},
    {0x31A0, 0x31BF}, {0x31F0, 0x31FF}, {0x3220, 0x3229}, {0x3248, 0x324F}, {0x3251, 0x325F}, {0x3280, 0x3289},
    {0x32B1, 0x32BF}, {0x3400, 0x4DBF}, {0x4E00, 0xA48C}, {0xA4D0, 0xA62B}, {0xA640, 0xA66E}, {0xA673, 0xA673},
    {0xA67E, 0xA69D}, {0xA6A0, 0xA6EF}, {0xA6F2, 0xA6F7}, {0xA717, 0xA71F}, {0xA722, 0xA788}, {0xA78B, 0xA7CA},
    {0xA7D0, 0xA7D1}, {0xA7D3, 0xA7D3}, {0xA7D5, 0xA7D9}, {0xA7F2, 0xA801}, {0xA803, 0xA805}, {0xA807, 0xA80A},
    {0xA80C, 0xA822}, {0xA830, 0xA835}, {0xA838, 0xA838}, {0xA840, 0xA877}, {0xA882, 0xA8B3}, {0xA8CE, 0xA8D9},
    {0xA8F2, 0xA8FE}, {0xA900, 0xA925}, {0xA92E, 0xA946}, {0xA95F, 0xA97C}, {0xA984, 0xA9B2}, {0xA9C1, 0xA9CD},
    {0xA9CF, 0xA9D9}, {0xA9DE, 0xA9E4}, {0xA9E6, 0xA9FE}, {0xAA00, 0xAA28}, {0xAA40, 0xAA42}, {0xAA44, 0xAA4B},
    {0xAA50, 0xAA59}, {0xAA5C, 0xAA76}, {0xAA7A, 0xAA7A}, {0xAA7E, 0xAAAF}, {0xAAB1, 0xAAB1}, {0xAAB5, 0xAAB6},
    {0xAAB9, 0xAABD}, {0xAAC0, 0xAAC0}, {0xAAC2, 0xAAC2}, {0xAADB, 0xAAEA}, {0xAAF0, 0xAAF4}, {0xAB01, 0xAB06},
    {0xAB09, 0xAB0E}, {0xAB11, 0xAB16}, {0xAB20, 0xAB26}, {0xAB28, 0xAB2E}, {0xAB30, 0xAB5A}, {0xAB5C, 0xAB69},
    {0xAB70, 0xABE2}, {0xABEB, 0xABEB}, {0xABF0, 0xABF9}, {0xAC00, 0xD7A3}, {0xD7B0, 0xD7C6}, {0xD7CB, 0xD7FB},
    {0xF900, 0xFA6D}, {0xFA70, 0xFAD9}, {0xFB00, 0xFB06}, {0xFB13, 0xFB17}, {0xFB1D, 0xFB1D}, {0xFB1F, 0xFB28},
    {0xFB2A, 0xFB36}, {0xFB38, 0xFB3C}, {0xFB3E, 0xFB3E}, {0xFB40, 0xFB41}, {0xFB43, 0xFB44}, {0xFB46, 0xFBB1},
    {0xFBD3, 0xFD3F}, {0xFD50, 0xFD8F}, {0xFD92, 0xFDC7}, {0xFDF0, 0xFDFC}, {0xFE10, 0xFE19}, {0xFE30, 0xFE52},
    {0xFE54, 0xFE61}, {0xFE63, 0xFE63}, {0xFE68, 0xFE6B}, {0xFE70, 0xFE74}, {0xFE76, 0xFEFC}, {0xFF01, 0xFF0A},
    {0xFF0C, 0xFF1B}, {0xFF1F, 0xFF3D}, {0xFF3F, 0xFF3F}, {0xFF41, 0xFF5B}, {0xFF5D, 0xFF5D}, {0xFF5F, 0xFFBE},
    {0xFFC2, 0xFFC7}, {0xFFCA, 0xFFCF}, {0xFFD2, 0xFFD7}, {0xFFDA, 0xFFDC}, {0xFFE0, 0xFFE1}, {0xFFE5, 0xFFE6},
};

// Finds the first range that starts after c; the one before it is the sole range that can hold c.
// For '+' (0x002B) that is 0x0021 to 0x002A, which ends too early, so '+' is dropped.
bool keptInName(char16_t c) {
    const auto* end = std::end(kNameCharacters);
    const auto* it =
        std::upper_bound(std::begin(kNameCharacters), end, c, [](char16_t v, const CodeRange& r) { return v < r.first; });
    // No range starts at or below c, as with the blank (0x0020). Stepping back from here would
    // leave the table.
    if (it == std::begin(kNameCharacters)) return false;
    --it;
    return c <= it->last;
}

}  // namespace

// ---- clock ----

std::int64_t Tools::getTicks() { return TicksEpoch + unixNanoseconds() / 100; }

// Milliseconds from the given tick stamp until now, negative for a stamp that lies in the future.
int Tools::timeSince(std::int64_t ticks) {
    // Subtracting as unsigned numbers lets an extreme stamp wrap around, where signed overflow
    // would be undefined behaviour.
    const std::int64_t diff = static_cast<std::int64_t>(static_cast<std::uint64_t>(getTicks()) -
                                                        static_cast<std::uint64_t>(ticks));
    // The limit is 2^31 milliseconds in ticks (2147483648 * 10000), the first span that no longer
    // fits an int. From there on, a little under 25 days, the result stays at the largest int.
    if (diff >= 21474836480000LL) return 2147483647;
    return static_cast<int>(diff / TicksPerMillisecond);
}

int Tools::getSecondsSinceEpoch() { return static_cast<int>((getTicks() - TicksEpoch) / TicksPerSecond); }

// Seconds since the epoch as the local clock shows them, not UTC. With an offset of 7200 seconds
// the result is 7200 more than getSecondsSinceEpoch() gives at the same moment, so values of the
// two must not be mixed.
int Tools::getSecondsSinceEpochNow() {
    const LocalNow now = localNow();
    const std::int64_t localTicks = TicksEpoch + now.unixNs / 100 + now.offsetSeconds * TicksPerSecond;
    return static_cast<int>((localTicks - TicksEpoch) / TicksPerSecond);
}

// Midnight of the local calendar date, counted as if that date were in UTC. This is the scale of
// getSecondsSinceEpochNow(): at one and the same moment, that value minus this one is the time of
// day in seconds.
int Tools::getSecondsSinceEpochFromOnlyFullDays() {
    const LocalNow now = localNow();
    // struct tm counts years from 1900 and months from 0, while daysFromCivil() expects the full
    // year and months from 1.
    const std::int64_t days = daysFromCivil(now.parts.tm_year + 1900, static_cast<unsigned>(now.parts.tm_mon + 1),
                                            static_cast<unsigned>(now.parts.tm_mday));
    return static_cast<int>(days * 86400);
}

std::chrono::sys_seconds Tools::SecondsSinceEpochToDateTime(int secondsSinceEpoch) {
    return std::chrono::sys_seconds(std::chrono::seconds(secondsSinceEpoch));
}

std::string Tools::timeString() {
    const LocalNow now = localNow();
    // The milliseconds come from unixNs because struct tm stops at seconds. They fit the local
    // seconds since the offset is a whole number of seconds.
    const int millis = static_cast<int>(now.unixNs / 1000000 % 1000);
    // Exactly the twelve characters of "HH:MM:SS.mmm" with no closing zero, which is why the
    // length is passed when the string is made.
    char text[12];
    const auto two = [&](int at, int v) {
        text[at] = static_cast<char>('0' + v / 10);
        text[at + 1] = static_cast<char>('0' + v % 10);
    };
    two(0, now.parts.tm_hour);
    text[2] = ':';
    two(3, now.parts.tm_min);
    text[5] = ':';
    two(6, now.parts.tm_sec);
    text[8] = '.';
    text[9] = static_cast<char>('0' + millis / 100);
    text[10] = static_cast<char>('0' + millis / 10 % 10);
    text[11] = static_cast<char>('0' + millis % 10);
    return std::string(text, 12);
}

// True as well when the clock reads more than 0.001 before the start, as after a clock that began
// again from zero. With start 500 and current 2 the timer has passed whatever its duration,
// instead of waiting for the clock to reach 500 again.
bool Tools::TimerPassed(float timeStart, float timeCurrent, float duration) {
    return timeCurrent - timeStart >= duration || timeCurrent < timeStart - 0.001f;
}

// ---- duration texts ----

std::string Tools::returnTimeInHoursMinutesSecondsFormat_SeparatedByColons(int seconds) {
    // Widened to 64 bits before the sign is changed, since the smallest int has no positive
    // counterpart in 32 bits.
    std::int64_t total = seconds;
    std::string out;
    if (total < 0) {
        out.push_back('-');
        total = -total;
    }
    const std::int64_t days = total / 86400;
    const int parts[3] = {static_cast<int>(total / 3600 % 24), static_cast<int>(total / 60 % 60),
                          static_cast<int>(total % 60)};
    // Days appear with a dot, and only when there are any: 93784 seconds give "1.02:03:04", while
    // -5 gives "-00:00:05".
    if (days > 0) {
        out += DataUtils::intToString(static_cast<int>(days));
        out.push_back('.');
    }
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out.push_back(':');
        out.push_back(static_cast<char>('0' + parts[i] / 10));
        out.push_back(static_cast<char>('0' + parts[i] % 10));
    }
    return out;
}

std::string Tools::returnTimeInMinutesSecondsFormat(int seconds) {
    const Span span(seconds);
    CacheText text;
    // Hours are folded into the minutes, so 3725 seconds give "62m 05s". The number of minutes
    // shown stops at 999.
    text.number(std::min(span.hours * 60 + span.minutes, 999));
    text.put('m');
    text.put(' ');
    // Pads the seconds to two digits, so the text keeps its width while a countdown runs from 10
    // to 9.
    if (span.seconds < 10) text.put('0');
    text.number(span.seconds);
    text.put('s');
    return text.text();
}

std::string Tools::returnTimeInHoursMinutesSecondsFormat(int seconds) {
    return returnTimeInHoursMinutesSecondsFormat(seconds, false);
}

std::string Tools::returnTimeInHoursMinutesSecondsFormat(int seconds, bool extraSpaceToSeconds) {
    const Span span(seconds);
    CacheText text;
    // Notes whether hours or minutes were written; seconds are shown only when neither was. So
    // 3660 gives "1h 1m", 90 gives "1m" and 45 gives "45s", or "45 s" with the extra space.
    bool written = false;
    // Days are turned into hours because this format has no place for them: 2 days and 3 hours
    // show as 51 hours.
    const int wholeHours = span.days * 24 + span.hours;
    if (wholeHours >= 1) {
        text.number(std::min(wholeHours, 999));
        text.put('h');
        text.put(' ');
        written = true;
    }
    if (span.minutes > 0) {
        text.number(std::min(span.minutes, 99));
        text.put('m');
        written = true;
    }
    // Also taken for 0, so the text is not empty and reads "0s".
    if (!written) {
        text.number(std::min(span.seconds, 999));
        if (extraSpaceToSeconds) text.put(' ');
        text.put('s');
    }
    return text.text();
}

std::string Tools::returnTimeInDaysHoursMinutesSecondsFormat(int seconds) {
    const Span span(seconds);
    // Below one day the shorter format takes over. From one day on, minutes and seconds are left
    // out: 93784 seconds give "1d 2h".
    if (span.days < 1) return returnTimeInHoursMinutesSecondsFormat(seconds);
    CacheText text;
    text.number(std::min(span.days, 999));
    text.put('d');
    text.put(' ');
    if (span.hours > 0) {
        text.number(std::min(span.hours, 99));
        text.put('h');
    }
    return text.text();
}

// ---- texts ----

std::string Tools::addNumberSpacing(std::string_view number) {
    const std::u16string in = u16(number);
    // A text that already holds a blank comes back as it is, so passing a result through here a
    // second time does not space it again.
    if (in.size() < 3 || in.find(u' ') != std::u16string::npos) return std::string(number);
    std::u16string out;
    out.reserve(in.size() + in.size() / 3 + 1);
    // Built back to front: a blank before the 1st, 4th, 7th ... character from the end.
    for (std::size_t k = 0; k < in.size(); ++k) {
        if (k % 3 == 0) out.push_back(u' ');
        out.push_back(in[in.size() - 1 - k]);
    }
    // For "1234" the loop has collected blank, 4, 3, 2, blank, 1; turned round this is "1 234"
    // followed by a blank.
    std::reverse(out.begin(), out.end());
    return u8(out);
}

bool Tools::AreColorsEqual(const engine::Color& a, const engine::Color& b) {
    // The tolerance grows with the larger value, one part in a million. The tiny floor is needed
    // near zero: for two zeros the relative part is 0, and 0 < 0 would call them different.
    const auto near = [](float x, float y) {
        const float tiny = 8 * std::numeric_limits<float>::denorm_min();
        return std::fabs(x - y) < std::max(1e-6f * std::max(std::fabs(x), std::fabs(y)), tiny);
    };
    return near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b) && near(a.a, b.a);
}

// Red, green and blue only; alpha is not part of the text. Pure red gives "#FF0000". Components
// are not clamped, so one of 2.0 becomes 510 and takes three digits, "1FE".
std::string Tools::returnColorHexValue(const engine::Color& textColor) {
    return "#" + hex2(engine::toInt(textColor.r * 255.0f)) + hex2(engine::toInt(textColor.g * 255.0f)) +
           hex2(engine::toInt(textColor.b * 255.0f));
}

// Wraps the text in a rich-text color tag. The text goes in unchanged, so tags inside it stay in
// effect.
std::string Tools::changeStringColor(std::string_view s, const engine::Color& textColor) {
    return "<color=" + returnColorHexValue(textColor) + ">" + std::string(s) + "</color>";
}

std::string Tools::changeStringColor(std::string_view s, const engine::Color32& textColor) {
    // Brings the byte components, 0 to 255, to the 0 to 1 scale that returnColorHexValue()
    // multiplies back.
    const engine::Color c(textColor.r / 255.0f, textColor.g / 255.0f, textColor.b / 255.0f, textColor.a / 255.0f);
    return changeStringColor(s, c);
}

// Fills {0}, {1} and so on from args, with {{ and }} standing for single braces. Any mistake in
// the pattern is logged and the untouched pattern is returned, so a bad text still shows something
// and a half-filled result does not get out.
std::string Tools::stringFormat(std::string_view text, std::span<const std::string> args) {
    const std::u16string in = u16(text);
    std::u16string out;
    const auto fail = [&](const char* why) {
        engine::Log::error("Tools::stringFormat: ", why, " in \"", text, "\"");
        return std::string(text);
    };
    // An unsigned number of at most six digits, blanks around it allowed.
    const auto readNumber = [&](std::size_t& i, long long& value) {
        while (i < in.size() && in[i] == u' ') ++i;
        const std::size_t start = i;
        value = 0;
        while (i < in.size() && in[i] >= u'0' && in[i] <= u'9' && i - start < 6) value = value * 10 + (in[i++] - u'0');
        // Fails when no digit was read or when a seventh one follows. The limit of six keeps value
        // small enough that it cannot overflow.
        const bool ok = i > start && !(i < in.size() && in[i] >= u'0' && in[i] <= u'9');
        while (i < in.size() && in[i] == u' ') ++i;
        return ok;
    };
    std::size_t i = 0;
    while (i < in.size()) {
        const char16_t c = in[i];
        // Closing braces of placeholders are consumed further down, so one met here is either half
        // of a doubled pair or an error.
        if (c == u'}') {
            if (i + 1 < in.size() && in[i + 1] == u'}') {
                out.push_back(u'}');
                i += 2;
                continue;
            }
            return fail("unmatched '}'");
        }
        if (c != u'{') {
            out.push_back(c);
            ++i;
            continue;
        }
        // Tested before the placeholder is parsed; otherwise the second brace would be read as a
        // bad index.
        if (i + 1 < in.size() && in[i + 1] == u'{') {
            out.push_back(u'{');
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}; a format has no effect on a text argument.
        ++i;
        long long index = 0;
        if (!readNumber(i, index)) return fail("bad placeholder");
        long long alignment = 0;
        // The alignment is a minimum width: "abc" under {0,5} gets two blanks in front, under
        // {0,-5} two behind. A longer value is not cut.
        if (i < in.size() && in[i] == u',') {
            ++i;
            while (i < in.size() && in[i] == u' ') ++i;
            // The minus is taken here because readNumber() accepts digits only.
            const bool leftAligned = i < in.size() && in[i] == u'-';
            if (leftAligned) ++i;
            if (!readNumber(i, alignment)) return fail("bad alignment");
            if (leftAligned) alignment = -alignment;
        }
        // The format text is skipped up to the closing brace. An opening brace within it is an
        // error, not the start of a nested placeholder.
        if (i < in.size() && in[i] == u':') {
            while (i < in.size() && in[i] != u'}') {
                if (in[i] == u'{') return fail("bad format");
                ++i;
            }
        }
        // Catches a pattern that ends inside a placeholder as well as stray characters such as the
        // x in {0x}.
        if (i >= in.size() || in[i] != u'}') return fail("unclosed placeholder");
        ++i;
        // The index is unsigned by construction, so the upper bound is the one check needed before
        // args is read.
        if (index >= static_cast<long long>(args.size())) return fail("missing argument");
        const std::u16string value = u16(args[static_cast<std::size_t>(index)]);
        const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Compared before subtracting, because the sizes are unsigned and a value longer than the
        // width would wrap to a huge padding.
        const std::size_t pad = value.size() < width ? width - value.size() : 0;
        if (alignment > 0) out.append(pad, u' ');
        out += value;
        if (alignment < 0) out.append(pad, u' ');
    }
    return u8(out);
}

// Returns the position of the character between the braces, not the number it stands for: "a{0}b"
// gives 2. The match is exactly one code unit wide, so {10} is not found; -1 means that there is
// none.
int Tools::getArgumentIndexFromString(std::string_view s) {
    const std::u16string in = u16(s);
    // Written as i + 2 < size, since size - 2 would wrap for texts shorter than two characters.
    for (std::size_t i = 0; i + 2 < in.size(); ++i) {
        if (in[i] == u'{' && in[i + 2] == u'}') return static_cast<int>(i + 1);
    }
    return -1;
}

// Drops currency signs, blanks and letters and turns commas into dots, so "1,99 EUR" becomes
// "1.99". A text without digits, dots or commas gives an empty string.
std::string Tools::parsePrice(std::string_view stringToParse) {
    std::string out;
    bool comma = false;
    for (const char c : stringToParse) {
        if ((c >= '0' && c <= '9') || c == '.') {
            out.push_back(c);
        } else if (c == ',') {
            out.push_back(c);
            comma = true;
        }
    }
    if (comma) std::replace(out.begin(), out.end(), ',', '.');
    return out;
}

// Filters code unit by code unit through keptInName(). Blanks are dropped, and so are '<', '=' and
// '>', so no markup tag gets through.
std::string Tools::sanitizeTextMeshProInputText(std::string_view text) {
    const std::u16string in = u16(text);
    std::u16string out;
    out.reserve(in.size());
    for (const char16_t c : in) {
        if (keptInName(c)) out.push_back(c);
    }
    // Equal sizes mean that nothing was dropped, so the input can be returned without converting
    // it back.
    if (out.size() == in.size()) return std::string(text);
    return u8(out);
}

// Packs a dotted version into one number, three decimal digits per part, starting from the right:
// "1.2.3" gives 3 + 2 * 1000 + 1 * 1000000 = 1002003. ovi is written even when the result is
// false, which means that some part was unreadable or out of range.
bool Tools::generateApplicationVersionInt(std::string_view appVer, int& ovi) {
    const std::vector<std::string> parts = engine::split(appVer, '.');
    // The game's ints wrap: the sum and the multiplier are kept in 32 unsigned bits.
    std::uint32_t sum = 0;
    std::uint32_t multiplier = 1;
    bool clean = true;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (const std::optional<int> value = engine::parseInt(*it)) {
            int part = *value;
            // A part may use three digits only; 1000 would carry into the part to its left, making
            // "1.1000" the same as "2.0".
            if (part >= 1000) {
                part = 999;
                clean = false;
            } else if (part < 0) {
                part = 0;
                clean = false;
            }
            sum += static_cast<std::uint32_t>(part) * multiplier;
        } else {
            clean = false;
        }
        // Moves on for an unreadable part too, so the parts to its left keep their places: "1.x.3"
        // gives 1000003 and false.
        multiplier *= 1000u;
    }
    ovi = static_cast<int>(sum);
    return clean;
}

// Divides by 1024 until the value is below it, counting the steps to pick the unit: 1536 becomes
// 1.5 after one step, hence KB. Negative amounts are not divided and stay in B.
std::string Tools::bytesToHumanReadable(std::int64_t bytes, std::uint8_t decimals) {
    static constexpr const char* units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    float value = static_cast<float>(bytes);
    int divisions = 0;
    while (value >= 1024.0f) {
        value /= 1024.0f;
        ++divisions;
    }
    std::string out = DataUtils::floatToString(value, decimals);
    // A 64-bit amount can take six steps, one more than the units go, so the index is checked
    // before the table is read.
    if (divisions < 6) out += units[divisions];
    return out;
}

// The part behind the last separator, "file.txt" for "dir/file.txt". ParseFolderFromFilePath()
// cuts at the same place and keeps the separator, so folder plus name is the path again. When no
// cut is found, the name is the whole path and the folder is empty.
std::string Tools::ParseFileName(std::string_view path) {
    const std::u16string in = u16(path);
    const std::ptrdiff_t at = lastFromTwo(in, isSeparator);
    if (at < 0) return std::string(path);
    return u8(std::u16string_view(in).substr(static_cast<std::size_t>(at) + 1));
}

std::string Tools::ParseFolderFromFilePath(std::string_view path) {
    const std::u16string in = u16(path);
    const std::ptrdiff_t at = lastFromTwo(in, isSeparator);
    if (at < 0) return {};
    return u8(std::u16string_view(in).substr(0, static_cast<std::size_t>(at) + 1));
}

// The extension includes its dot, and the last dot decides: "archive.tar.gz" gives ".gz". A dot at
// position 0 or 1 does not count, so ".cfg" has no extension.
std::string Tools::ParseFileExtension(std::string_view filename) {
    const std::u16string in = u16(filename);
    const std::ptrdiff_t at = lastFromTwo(in, [](char16_t c) { return c == u'.'; });
    if (at < 0) return {};
    return u8(std::u16string_view(in).substr(static_cast<std::size_t>(at)));
}

// Reads the top level of a JSON object into a map sorted by key; nested values stay JSON. Failures
// come back as an empty optional with the reason in error, so no parse exception reaches the
// caller.
std::optional<std::map<std::string, nlohmann::json>> Tools::DeserializeDictionary(std::string_view json,
                                                                                  std::string& error) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // Texts such as "[1]" or "null" parse well but have no keys, so they are refused separately.
    if (!parsed.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, nlohmann::json> result;
    for (auto& [key, value] : parsed.items()) result.emplace(key, value);
    // Clears what an earlier failed call may have left in the caller's string.
    error.clear();
    return result;
}

std::string Tools::getPersistentDataPath() { return engine::Application::persistentDataPath(); }

// ---- class state ----

void Tools::awake() {
    // The masks are looked up once and kept. raycastDownTerrain() and raycastDownTerrainWater()
    // read them, so they depend on this having run.
    layermaskTerrain = engine::LayerMask::getMask({"Terrain"});
    layermaskTerrainWater = engine::LayerMask::getMask({"Terrain", "Water"});
}

void Tools::reseedForceValues() {
    for (engine::Vector3& v : bunchForceValues) {
        // Drawn into separate variables because C++ leaves the order of evaluation of function
        // arguments open; this way the same random sequence gives the same vectors. y is drawn
        // from 2 to 4, so each force points upward.
        const float x = engine::Random::range(-4.0f, 4.0f);
        const float y = engine::Random::range(2.0f, 4.0f);
        const float z = engine::Random::range(-4.0f, 4.0f);
        v = engine::Vector3(x, y, z);
    }
}

// ---- scene objects ----

namespace {

// Destroys the children from position keep onward, leaving the first keep in place. A keep at or
// above the child count destroys nothing.
void destroyChildrenFrom(engine::Transform* parent, int keep, bool immediate) {
    if (!parent) return;
    // Runs from the end because each pass takes a child out of the list; going forward, the rest
    // would move down and every second one would be skipped. The test against 0 covers a negative
    // keep.
    for (int i = parent->childCount() - 1; i >= keep && i >= 0; --i) {
        engine::Transform* child = parent->getChild(i);
        // Detached first, so the parent's child count is right as soon as this returns, whichever
        // way of destroying is used.
        child->setParent(nullptr);
        if (immediate)
            engine::destroyImmediate(child->gameObject());
        else
            engine::destroy(child->gameObject());
    }
}

// Searches depth first and looks at an object after all of its descendants, so with several
// matches on one branch the deepest is returned. Among siblings the first branch with a match
// wins.
engine::GameObject* findTagged(engine::Transform* t, std::string_view tag) {
    for (engine::Transform* child : t->children())
        if (engine::GameObject* found = findTagged(child, tag)) return found;
    return t->gameObject()->compareTag(tag) ? t->gameObject() : nullptr;
}

}  // namespace

void Tools::destroyChildren(engine::Transform* parent) { destroyChildrenFrom(parent, 0, false); }

void Tools::destroyChildrenExceptAmountFromStart(engine::Transform* parent, int amount) {
    destroyChildrenFrom(parent, amount, false);
}

void Tools::destroyChildrenImmediate(engine::Transform* parent) { destroyChildrenFrom(parent, 0, true); }

void Tools::deactivateChildren(engine::GameObject* obj) {
    if (obj) deactivateChildren(obj->transform());
}

void Tools::deactivateChildren(engine::Transform* parent) {
    if (!parent) return;
    // Switches off the direct children only; deeper objects keep their own setting, which counts
    // again once the child is switched back on.
    for (int i = parent->childCount() - 1; i >= 0; --i) parent->getChild(i)->gameObject()->setActive(false);
}

// The starting object takes part in the search as well and is returned when it has the tag and
// nothing below it does.
engine::GameObject* Tools::findChildWithTag(engine::Transform* parent, std::string_view tag) {
    return parent ? findTagged(parent, tag) : nullptr;
}

// Builds the path from the root down, such as "/Root/Arm/Hand"; a null object gives the text
// "null".
std::string Tools::getFullPath(const engine::GameObject* obj) {
    if (!obj) return "null";
    std::vector<const engine::Transform*> chain;
    // Collected from the object upward and read backward below. The limit stops the walk at 1001
    // entries, even if the parent links should form a loop.
    for (const engine::Transform* t = obj->transform(); t && chain.size() <= 1000; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->gameObject()->name();
    return path;
}

// Counts the objects whose collider was set, whether or not its state changed; an object listed
// twice counts twice. Entries that are gone or have no collider are passed over.
int Tools::setCollidersEnabled(const std::vector<engine::Ref<engine::GameObject>>* arr, bool enabled) {
    if (!arr) return 0;
    int changed = 0;
    for (const auto& ref : *arr) {
        engine::GameObject* go = ref.get();
        if (!go) continue;
        if (engine::Collider* c = go->getComponent<engine::Collider>()) {
            c->setEnabled(enabled);
            ++changed;
        }
    }
    return changed;
}

engine::GameObject* Tools::StripDownPrefab(engine::GameObject* obj) {
    if (!obj) return nullptr;
    for (engine::Behaviour* b : obj->getComponents<engine::Behaviour>()) engine::destroy(b);
    for (engine::Collider* c : obj->getComponents<engine::Collider>()) engine::destroy(c);
    if (engine::Rigidbody* rb = obj->getComponent<engine::Rigidbody>()) engine::destroy(rb);
    return nullptr;
}

void Tools::Destroy(engine::Object* obj) { engine::destroy(obj); }

void Tools::changeAllObjectLayernamesBasedOnRenderComponent(engine::Transform* t, std::string_view layer) {
    if (!t) return;
    const int number = engine::LayerMask::nameToLayer(layer);
    // An unknown layer name gives a negative number; leaving here keeps it from being written into
    // the objects.
    if (number < 0) return;
    // Objects without a renderer keep their layer, so helper objects in the hierarchy that carry,
    // say, just a collider stay on theirs.
    for (engine::Renderer* r : t->gameObject()->getComponentsInChildren<engine::Renderer>())
        r->gameObject()->setLayer(number);
}

// A null or empty list counts as all destroyed. One reference to a living object is enough for
// false.
bool Tools::allInstancesDestroyed(const std::vector<engine::Ref<engine::GameObject>>* list) {
    if (!list) return true;
    for (const auto& ref : *list)
        if (ref) return false;
    return true;
}

// ---- canvas and camera conversions ----

engine::Vector2 Tools::WorldToCanvasPosition(const engine::Canvas* canvas, const engine::RectTransform* canvasRect,
                                             const engine::Camera* camera, engine::Vector3 position) {
    if (!canvas || !canvasRect || !camera) return engine::Vector2::zero();
    const engine::Vector3 screen = camera->worldToScreenPoint(position);
    // The pixels of an overlay canvas are not seen through any camera, so the conversion gets a
    // null camera for it; other modes use the one given.
    const engine::Camera* eventCamera = canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay ? nullptr : camera;
    engine::Vector2 local;
    engine::RectTransformUtility::screenPointToLocalPointInRectangle(canvasRect, engine::Vector2(screen.x, screen.y),
                                                                     eventCamera, local);
    // The rectangle's local point is taken back to world space on the canvas plane (local z 0), so
    // the result is a world position, not an anchored one.
    const engine::Vector3 world = canvas->transform()->transformPoint(engine::Vector3(local.x, local.y, 0));
    return engine::Vector2(world.x, world.y);
}

engine::Vector3 Tools::CanvasWorldPosToViewportPoint(engine::Vector3 worldPos,
                                                     const engine::RectTransform* sourceCanvasRect) {
    if (!sourceCanvasRect) return engine::Vector3::zero();
    const engine::Vector3 p = sourceCanvasRect->inverseTransformPoint(worldPos);
    const engine::Rect r = sourceCanvasRect->rect();
    // Measured from the rectangle's origin and shifted by a half, so a centred origin becomes
    // (0.5, 0.5). On a canvas 800 wide, local x 200 gives 200 / 800 + 0.5 = 0.75.
    return engine::Vector3(p.x / r.width + 0.5f, p.y / r.height + 0.5f, p.z);
}

engine::Vector3 Tools::canvasObjectToCamera(const engine::Transform* sourceCanvasObject,
                                            const engine::RectTransform* sourceCanvasRect,
                                            const engine::Camera* targetCam, float zOffset) {
    if (!sourceCanvasObject || !sourceCanvasRect || !targetCam) return engine::Vector3::zero();
    // Goes by way of the viewport: the object's fraction of the canvas is the same fraction of the
    // target camera's picture, whatever the size of either.
    engine::Vector3 viewport = CanvasWorldPosToViewportPoint(sourceCanvasObject->position(), sourceCanvasRect);
    // In a viewport point z is the distance from the camera, so the canvas depth is replaced by
    // the distance wanted.
    viewport.z = zOffset;
    return targetCam->viewportToWorldPoint(viewport);
}

engine::Vector2 Tools::ViewportPosToCanvasAnchoredPos(const engine::RectTransform* canvas,
                                                      engine::Vector2 viewportPos) {
    if (!canvas) return engine::Vector2::zero();
    const engine::Rect r = canvas->rect();
    // The reverse of CanvasWorldPosToViewportPoint() for x and y: on a canvas 800 wide, viewport x
    // 0.75 gives 0.25 * 800 = 200. The result is an offset from the centre.
    return engine::Vector2((viewportPos.x - 0.5f) * r.width, (viewportPos.y - 0.5f) * r.height);
}

engine::Vector2 Tools::cameraViewportSize(float fow, float aspect, float zOFfset) {
    // Half the vertical angle gives half the height at that distance; doubling it and applying the
    // aspect gives the width. With an angle of 90 degrees, distance 10 and aspect 2 the result is
    // 40 by 20.
    const float width = engine::Mathf::Tan(fow * 0.5f * engine::Mathf::Deg2Rad) * zOFfset * aspect * 2.0f;
    return engine::Vector2(width, width / aspect);
}

engine::Vector2 Tools::cameraViewportSize_slow(const engine::Camera* c, float zOFfset) {
    if (!c) return engine::Vector2::zero();
    // Measures the distances between three unprojected corners instead of using the angle, so it
    // needs neither the field of view nor the kind of projection.
    const engine::Vector3 origin = c->viewportToWorldPoint(engine::Vector3(0, 0, zOFfset));
    const engine::Vector3 right = c->viewportToWorldPoint(engine::Vector3(1, 0, zOFfset));
    const engine::Vector3 top = c->viewportToWorldPoint(engine::Vector3(0, 1, zOFfset));
    return engine::Vector2(engine::Vector3::Distance(origin, right), engine::Vector3::Distance(origin, top));
}

engine::Vector3 Tools::cameraViewportSizeAtGroundLevelOrtho(engine::Vector3 camPos, float groundY, float orthoSize,
                                                            float camAspect, float camRotX, float& height,
                                                            float& width) {
    const float h = camPos.y - groundY;
    // The pitch is measured from the horizontal, while the tangent below needs the angle from
    // straight down. A camera looking straight down (90) gives 0 and sees the ground point right
    // below it.
    const float fromVertical = (90.0f - camRotX) * engine::Mathf::Deg2Rad;
    width = 2.0f * orthoSize * camAspect;
    // The view's height, laid onto the ground at the camera's pitch, stretches by 1 / sin(pitch).
    height = 2.0f * orthoSize / engine::Mathf::Cos(fromVertical);
    return engine::Vector3(camPos.x, groundY, camPos.z + h * engine::Mathf::Tan(fromVertical));
}

engine::Vector3 Tools::cameraViewportSizeAtGroundLevel(engine::Vector3 camPos, float groundY, float camFoW,
                                                       float camAspect, float camRotX, float& height,
                                                       float& widthFar, float& widthNear) {
    const float h = camPos.y - groundY;
    const float f = camFoW * 0.5f;
    // Angles from straight down to the lower and upper edges of the view. At height 10, pitch 45
    // and field of view 60 they are 15 and 75 degrees, so the ground is seen from 2.68 to 37.32
    // ahead. The pitch must exceed half the field of view, or the upper edge does not meet the
    // ground.
    const float nearDist = h * engine::Mathf::Tan((90.0f - camRotX - f) * engine::Mathf::Deg2Rad);
    const float farDist = h * engine::Mathf::Tan((90.0f - camRotX + f) * engine::Mathf::Deg2Rad);
    height = farDist - nearDist;
    // Turns the length of an edge ray into half the visible width: the cosine gives the depth
    // along the view axis, the tangent and the aspect the half width at that depth.
    const float spread = engine::Mathf::Tan(f * engine::Mathf::Deg2Rad) * engine::Mathf::Cos(f * engine::Mathf::Deg2Rad) *
                         camAspect;
    widthFar = 2.0f * engine::Mathf::Sqrt(h * h + farDist * farDist) * spread;
    widthNear = 2.0f * engine::Mathf::Sqrt(h * h + nearDist * nearDist) * spread;
    // Midway between the near and far edges. In the example above that is 2.68 + 34.64 / 2 = 20
    // ahead of the camera, well beyond the point its centre ray hits.
    return engine::Vector3(camPos.x, groundY, camPos.z + nearDist + height / 2.0f);
}

engine::Vector2 Tools::spriteViewportSize(engine::Vector2 size, engine::Vector3 lossyScale,
                                          engine::Vector2 viewportSize) {
    // The share of the view that the sprite covers: 2 units at scale 1.5 in a view 12 wide give
    // 0.25.
    return engine::Vector2(size.x * lossyScale.x / viewportSize.x, size.y * lossyScale.y / viewportSize.y);
}

// ---- canvas UI ----

void Tools::GraphicsRaycast(const engine::Camera* /*cam*/, engine::Vector3 inputPos) {
    if (GraphicsRaycast_list.capacity() == 0) GraphicsRaycast_list.reserve(4);
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system the shared list is not touched and still holds the hits of an
    // earlier call.
    if (!events) return;
    engine::PointerEventData pointer(events);
    pointer.button = engine::PointerButton::Left;
    pointer.position = engine::Vector2(inputPos.x, inputPos.y);
    events->raycastAll(pointer, GraphicsRaycast_list);
}

engine::GameObject* Tools::addNotificationObject(std::string_view prefabPath, engine::RectTransform* parent, int anchor,
                                                 std::shared_ptr<engine::Sprite> sprite, engine::Vector3 size) {
    std::shared_ptr<engine::GameObject> prefab = engine::Resources::load<engine::GameObject>(prefabPath);
    if (!prefab) return nullptr;
    engine::GameObject* go = engine::instantiate(prefab);
    if (!go) return nullptr;
    if (sprite)
        if (engine::Image* image = go->getComponent<engine::Image>()) image->setSprite(std::move(sprite));
    // With false the new object keeps its local position, rotation and scale under the parent, as
    // the prefab has them.
    if (parent) go->transform()->setParent(parent, false);
    // anchor numbers a three by three grid, row by row from the top left: 0 is the top left, 4 the
    // centre, 8 the bottom right. The column gives -0.5, 0 or 0.5 here; the row gives 0.5, 0 or
    // -0.5 below, as y points up.
    const float a = static_cast<float>(anchor % 3 - 1) * 0.5f;
    const float b = static_cast<float>(anchor / 3 - 1) * -0.5f;
    const engine::Rect area = parent ? parent->rect() : engine::Rect();
    if (go->transform()->isRectTransform()) {
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        // Taking off the object's size keeps it inside the parent when both are centred. In a
        // parent of 400 by 300, anchor 2 with size 40 by 40 gives (0.5 * 360, 0.5 * 260) = (180,
        // 130).
        rect->setAnchoredPosition(engine::Vector2(a * (area.width - size.x), b * (area.height - size.y)));
    }
    return go;
}

void Tools::setScrollRectSizeHorizontal(engine::RectTransform* gridGroupRect, engine::ScrollRect* scrollRectRect,
                                        int itemCount) {
    engine::GridLayoutGroup* grid = gridGroupRect ? gridGroupRect->getComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // Each cell is counted with one spacing, and the spacing after the last cell is taken off
    // again. Five cells of 100 with spacing 10 and padding 20 on both sides need 5 * 110 + 40 - 10
    // = 580.
    const float width = static_cast<float>(itemCount) * (grid->cellSize().x + grid->spacing().x) +
                        static_cast<float>(grid->padding().left) + static_cast<float>(grid->padding().right) -
                        grid->spacing().x;
    gridGroupRect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    if (scrollRectRect) scrollRectRect->setHorizontalNormalizedPosition(0.0f);
}

void Tools::setScrollRectSizeVertical(engine::RectTransform* gridGroupRect, engine::ScrollRect* scrollRectRect,
                                      int itemCount) {
    engine::GridLayoutGroup* grid = gridGroupRect ? gridGroupRect->getComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) return;
    // The same sum for one column of cells: four of 50 with spacing 5 and padding 10 at both ends
    // need 4 * 55 + 20 - 5 = 235. itemCount is thus the number of rows.
    const float height = static_cast<float>(itemCount) * (grid->cellSize().y + grid->spacing().y) +
                         static_cast<float>(grid->padding().top) + static_cast<float>(grid->padding().bottom) -
                         grid->spacing().y;
    gridGroupRect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    // The first cells sit at the top.
    if (scrollRectRect) scrollRectRect->setVerticalNormalizedPosition(1.0f);
}

void Tools::setScrollRectPositionAndSize(engine::RectTransform* itemsHolder, engine::ScrollRect* scrollRect,
                                         int posIndex, int maxCount) {
    // Has to come first, because it also scrolls back to the start. There is one item more than
    // maxCount, as posIndex runs from 0 to maxCount.
    setScrollRectSizeHorizontal(itemsHolder, scrollRect, maxCount + 1);
    if (!scrollRect) return;
    // Index 3 of 4 gives 0.75, and the last index gives 1, the far end. The test keeps a single
    // item from dividing by zero.
    const float position = maxCount > 0 ? static_cast<float>(posIndex) / static_cast<float>(maxCount) : 0.0f;
    scrollRect->setHorizontalNormalizedPosition(position);
}

void Tools::RandomizeGridLayoutOrder(engine::GridLayoutGroup* layout) {
    if (!layout) return;
    engine::Transform* t = layout->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->getChild(i);
        if (engine::Random::range(0, 2) == 1)
            child->setAsLastSibling();
        else
            child->setAsFirstSibling();
    }
}

// ---- random values ----

engine::Vector3 Tools::returnRandomDir() {
    // The axis and the sign are drawn separately, giving one of the six unit vectors along the
    // axes.
    const int axis = engine::Random::range(0, 3);
    const float sign = engine::Random::range(0, 2) == 1 ? 1.0f : -1.0f;
    engine::Vector3 dir = engine::Vector3::zero();
    if (axis == 0)
        dir.x = sign;
    else if (axis == 1)
        dir.y = sign;
    else
        dir.z = sign;
    return dir;
}

engine::Vector3 Tools::returnRandomZXDir() {
    const float x = static_cast<float>(engine::Random::range(1, 11)) / 10.0f;
    const float z = static_cast<float>(engine::Random::range(1, 11)) / 10.0f;
    engine::Vector3 dir(x, 0, z);
    // Turns the whole vector round, so x and z share their sign. Each is at least a tenth in size,
    // so the result is not zero; it is not normalised either.
    if (engine::Random::range(0, 2) == 1) dir = -dir;
    return dir;
}

engine::Vector3 Tools::returnRandomFloatinPointBasedDirection(engine::Vector3 deviationVector) {
    const float x = engine::Random::range(-deviationVector.x, deviationVector.x);
    const float y = engine::Random::range(-deviationVector.y, deviationVector.y);
    const float z = engine::Random::range(-deviationVector.z, deviationVector.z);
    return engine::Vector3(x, y, z);
}

bool Tools::randBool() { return engine::Random::range(0, 2) == 1; }

namespace {

// Picks an index with a chance proportional to its weight; the weights need not add up to 1. For
// {1, 3} and unit 0.5, r starts at 2, passes the first weight with 1 left and stops at index 1.
int weightedPick(std::span<const float> probabilities, float unit) {
    float sum = 0;
    for (float p : probabilities) sum += p;
    float r = sum * unit;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        if (r < probabilities[i]) return static_cast<int>(i);
        r -= probabilities[i];
    }
    // Reached when unit is 1 or rounding leaves a small rest, and then the last index is taken. An
    // empty list gives -1, which callers must not use as an index.
    return static_cast<int>(probabilities.size()) - 1;
}

}  // namespace

int Tools::doRandomSelect(std::span<const float> probabilities) {
    return weightedPick(probabilities, engine::Random::value());
}

// Uses the caller's generator instead of the engine's, taking one number from it per call, so an
// equally seeded generator repeats the same picks.
int Tools::doRandomSelect(std::span<const float> probabilities, std::mt19937& mTRandom) {
    // A real in [0, 1], both ends included, from the 32 raw bits.
    const float unit = static_cast<float>(static_cast<double>(mTRandom()) * (1.0 / 4294967295.0));
    return weightedPick(probabilities, unit);
}

engine::Vector3 Tools::FirstOrderIntercept(engine::Vector3 shooterPosition, engine::Vector3 shooterVelocity,
                                           float shotSpeed, engine::Vector3 targetPosition,
                                           engine::Vector3 targetVelocity) {
    // Works as seen from the shooter, whose own movement is taken out of the target's.
    const engine::Vector3 relativeVelocity = targetVelocity - shooterVelocity;
    const float t = FirstOrderInterceptTime(shotSpeed, targetPosition - shooterPosition, relativeVelocity);
    // A time of 0, which also stands for a target that cannot be hit, leaves the target's present
    // position as the aim.
    return targetPosition + relativeVelocity * t;
}

float Tools::FirstOrderInterceptTime(float shotSpeed, engine::Vector3 targetRelativePosition,
                                     engine::Vector3 targetRelativeVelocity) {
    const engine::Vector3& P = targetRelativePosition;
    const engine::Vector3& V = targetRelativeVelocity;
    const float velocitySquared = V.sqrMagnitude();
    // A target that hardly moves relative to the shooter is aimed at directly.
    if (velocitySquared < 0.001f) return 0.0f;
    // The time t solves |P + V * t| = shotSpeed * t. Squared, this is a * t * t + b * t + c = 0
    // with a as here, b = 2 * (V . P) and c = |P| squared. An a near zero is handled first, as the
    // general solution divides by it.
    const float a = velocitySquared - shotSpeed * shotSpeed;
    if (engine::Mathf::Abs(a) < 0.001f) {
        // The shot is as fast as the target: one linear root.
        const float t = -P.sqrMagnitude() / (2.0f * engine::Vector3::Dot(V, P));
        return engine::Mathf::Max(t, 0.0f);
    }
    const float b = 2.0f * engine::Vector3::Dot(V, P);
    const float c = P.sqrMagnitude();
    const float determinant = b * b - 4.0f * a * c;
    if (determinant > 0.0f) {
        const float root = engine::Mathf::Sqrt(determinant);
        const float t1 = (-b + root) / (2.0f * a);
        const float t2 = (-b - root) / (2.0f * a);
        // The earliest hit in the future is wanted, so the smaller positive root is taken. With P
        // (10, 0, 0), V (0, 3, 0) and speed 5, a is -16, b 0 and c 100; the roots are -2.5 and
        // 2.5, so t is 2.5.
        if (t1 > 0.0f) return t2 > 0.0f ? engine::Mathf::Min(t1, t2) : t1;
        return engine::Mathf::Max(t2, 0.0f);
    }
    // No real root: the shot cannot reach the target at any time, and 0 makes the caller aim at
    // where it is now.
    if (determinant < 0.0f) return 0.0f;
    return engine::Mathf::Max(-b / (2.0f * a), 0.0f);
}

engine::Vector3 Tools::getDirection(const engine::Transform* source, const engine::Transform* target) {
    if (!source || !target) return engine::Vector3::zero();
    return getDirection(source->position(), target->position());
}

engine::Vector3 Tools::getDirection(engine::Vector3 source, engine::Vector3 target) {
    return (target - source).normalized();
}

bool Tools::IsTargetBlocked_SphereCast(const engine::Transform* target, engine::Vector3 direction, float yAxisHeight,
                                       int layerMask) {
    if (!target) return false;
    // The cast begins at the target, lifted or lowered to yAxisHeight, and runs along direction
    // with a sphere of radius 0.93.
    const engine::Vector3 p = target->position();
    engine::RaycastHit hit;
    if (!engine::Physics::sphereCast(engine::Vector3(p.x, yAxisHeight, p.z), 0.93f, direction, hit,
                                     engine::Physics::Infinity, layerMask))
        return false;
    engine::Collider* other = hit.collider.get();
    // Since the cast begins at the target, it can hit the target's own parts; a hit on one of its
    // children does not count as a block. A hit whose collider is missing does.
    return !other || !other->transform()->isChildOf(target);
}

// ---- physics and effects ----

bool Tools::raycastDown(engine::Vector3& pos, float rayLen, int layerMask) {
    engine::RaycastHit hit;
    // pos is both the start and the result. On a miss it keeps its value, so callers may use it
    // either way.
    if (!engine::Physics::raycast(pos, engine::Vector3::down(), hit, rayLen, layerMask)) return false;
    pos = hit.point;
    return true;
}

bool Tools::raycastDownTerrain(engine::Vector3& pos, float rayLen) { return raycastDown(pos, rayLen, layermaskTerrain); }

bool Tools::raycastDownTerrainWater(engine::Vector3& pos, float rayLen) {
    return raycastDown(pos, rayLen, layermaskTerrainWater);
}

bool Tools::returnColDmgBasedOnSpeedAndMass(const engine::Collision& collision, float damageLimit) {
    engine::Rigidbody* body = collision.rigidbody.get();
    if (!body) return false;
    // Impact speed times the mass of the colliding body: 5 * 20 = 100 exceeds a limit of 80.
    // Equality is not enough, and a collision without a rigidbody causes no damage.
    return collision.relativeVelocity.magnitude() * body->mass() > damageLimit;
}

engine::GameObject* Tools::PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go) {
    return PlayEffectAsset(pos, go, nullptr, -1);
}

engine::GameObject* Tools::PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go,
                                           engine::Transform* followParent) {
    return PlayEffectAsset(pos, go, followParent, -1);
}

engine::GameObject* Tools::PlayEffectAsset(engine::Vector3 pos, const std::shared_ptr<engine::GameObject>& go,
                                           engine::Transform* followParent, int maxParticles) {
    if (!go) return nullptr;
    engine::GameObject* effect = engine::instantiate(go, pos, go->transform()->rotation());
    if (!effect) return nullptr;
    // A negative count, as the shorter overloads pass, leaves the prefab's own limit in place; 0
    // is a real limit.
    if (maxParticles >= 0)
        if (engine::ParticleSystem* particles = effect->getComponent<engine::ParticleSystem>())
            particles->main().maxParticles = maxParticles;
    if (followParent) effect->transform()->setParent(followParent);
    // The effect is removed after three seconds, so the returned pointer must not be kept beyond
    // that. The shared prefab is not affected.
    engine::destroy(effect, 3.0f);
    return effect;
}

void Tools::randomRagdollForce(engine::Transform* spine, const engine::Transform* t, engine::Vector3 impactDirection) {
    if (!spine) return;
    engine::Rigidbody* spineBody = spine->gameObject()->getComponent<engine::Rigidbody>();
    // Without two children to choose from, or without t to give the directions, the spine alone is
    // pushed.
    if (spine->childCount() < 2 || !t) {
        if (spineBody) spineBody->addForce(impactDirection);
        return;
    }
    const int k = engine::Random::range(0, 5);
    const float r = engine::Random::range(10.0f, 30.0f);
    if (spineBody) spineBody->addForce(impactDirection);
    if (k > 3) return;
    // Outcomes 0 and 2 push the first child, 1 and 3 the second. Above 3 only the spine is pushed,
    // as decided one line earlier.
    const int childIndex = (k == 0 || k == 2) ? 0 : 1;
    engine::Vector3 side;
    switch (k) {
        case 0: side = -t->forward(); break;
        case 1: side = t->forward(); break;
        case 2: side = -t->right(); break;
        default: side = t->right(); break;
    }
    // The cross product stands at right angles to both the side and the impact, so the child is
    // pushed across the blow and the body twists. r scales this to between 10 and 30 percent.
    if (engine::Rigidbody* body = spine->getChild(childIndex)->gameObject()->getComponent<engine::Rigidbody>())
        body->addForce(engine::Vector3::Cross(side, impactDirection) * (r / 100.0f));
}

// ---- measures ----

float Tools::GetAnimationClipLength(const engine::Animator* animator, std::string_view clipName) {
    // 0 stands for a missing animator, controller or clip alike, so a caller waiting for this
    // length goes on at once.
    if (!animator || !animator->controller()) return 0.0f;
    for (const auto& clip : animator->controller()->animationClips())
        if (clip.name == clipName) return clip.length;
    return 0.0f;
}

namespace {

// (smallest, largest) of one world axis over the mesh's vertices.
engine::Vector2 worldBounds(const engine::Mesh* mesh, const engine::Transform* meshTransform, int axis) {
    // Without this, an empty mesh would return the infinities set below, and the size functions
    // would subtract them.
    if (!mesh || mesh->vertices().empty()) return engine::Vector2::zero();
    float low = engine::Mathf::Infinity, high = -engine::Mathf::Infinity;
    for (const engine::Vector3& v : mesh->vertices()) {
        // Each vertex is transformed by itself, because under a rotation other vertices become the
        // outermost ones. Without a transform the mesh's own coordinates are measured.
        const engine::Vector3 w = meshTransform ? meshTransform->transformPoint(v) : v;
        const float value = axis == 0 ? w.x : w.z;
        low = engine::Mathf::Min(low, value);
        high = engine::Mathf::Max(high, value);
    }
    return engine::Vector2(low, high);
}

}  // namespace

float Tools::GetWorldSpaceSizeX(const engine::Mesh* mesh, const engine::Transform* meshTransform) {
    const engine::Vector2 b = worldBounds(mesh, meshTransform, 0);
    // x holds the smallest and y the largest value along the axis, so the difference is the
    // extent; it is 0 for a missing or empty mesh.
    return b.y - b.x;
}

float Tools::GetWorldSpaceSizeZ(const engine::Mesh* mesh, const engine::Transform* meshTransform) {
    const engine::Vector2 b = worldBounds(mesh, meshTransform, 2);
    return b.y - b.x;
}

engine::Vector2 Tools::GetWorldBoundsX(const engine::Mesh* mesh, const engine::Transform* meshTransform) {
    return worldBounds(mesh, meshTransform, 0);
}

engine::Vector2 Tools::GetWorldBoundsZ(const engine::Mesh* mesh, const engine::Transform* meshTransform) {
    return worldBounds(mesh, meshTransform, 2);
}

// Has an empty body, so calls draw nothing.
void Tools::debugDrawCircle(engine::Vector3 /*center*/, float /*radius*/, float /*duration*/) {}
