#pragma once
// Enumerations that know the names of their members.
//
//   ENGINE_ENUM(Side, int, Left = -1, Middle, Right);              // at namespace scope
//   class Gval { public: ENGINE_NESTED_ENUM(THEME, int, NONE = 0, WOODS = 1, CITY); };
//
// Either defines `enum class Name : Underlying { ... }` and a table of its members' names and values,
// found by argument-dependent lookup through `enumTable(Name*)` (an inline function next to the enum, or
// a hidden friend of the class). The table is read once, on first use, from the text of the member list:
// a member without an initializer is the previous one plus 1 (the first is 0); an initializer may be a
// decimal, hex or octal literal (with u/l suffixes), a negative one, `a << b`, `a | b`, parentheses and
// the names of earlier members. Anything else stops the program with a message naming the enum and the
// member. Helper macros in the member list are expanded before it is read.
//
// ENGINE_ENUM_FLAGS(Name) (or ENGINE_NESTED_ENUM_FLAGS(Name) in a class, after the enum) adds the bitwise
// operators | & ^ ~ |= &= ^= to an enum; hasFlag works on any enum.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

namespace detail {

// The member list of one enumeration, read from its text; values are kept as 64-bit integers.
class EnumTableData {
public:
    EnumTableData(std::string_view enumName, std::string_view memberList);
    // The name index points into the member names, so a table stays where it was built.
    EnumTableData(const EnumTableData&) = delete;
    EnumTableData& operator=(const EnumTableData&) = delete;

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::int64_t>& values() const { return values_; }
    // The index of the first member declared with the value, or -1.
    std::ptrdiff_t indexOfValue(std::int64_t value) const;
    std::ptrdiff_t indexOfName(std::string_view name) const;
    // ASCII case-insensitive; the first declared match.
    std::ptrdiff_t indexOfNameIgnoreCase(std::string_view name) const;

protected:
    // Brings every value to what the underlying type holds (the parse works in 64 bits), then indexes.
    template <class U>
    void normalize() {
        for (std::int64_t& v : values_) v = std::int64_t(U(v));
        buildIndex();
    }

private:
    void buildIndex();

    std::vector<std::string> names_;
    std::vector<std::int64_t> values_;
    std::unordered_map<std::int64_t, std::size_t> byValue_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

}  // namespace detail

template <class E>
class EnumTable : public detail::EnumTableData {
public:
    using Underlying = std::underlying_type_t<E>;

    EnumTable(std::string_view enumName, std::string_view memberList) : EnumTableData(enumName, memberList) {
        normalize<Underlying>();
        for (std::int64_t v : values()) members_.push_back(E(Underlying(v)));
    }
    const std::vector<E>& members() const { return members_; }

private:
    std::vector<E> members_;
};

// True for enums declared with ENGINE_ENUM or ENGINE_NESTED_ENUM.
template <class E>
inline constexpr bool isEngineEnum = std::is_enum_v<E> && requires(E* p) { enumTable(p); };

template <class E>
    requires isEngineEnum<E>
const EnumTable<E>& enumTableOf() {
    return enumTable(static_cast<E*>(nullptr));
}

// The member's name; the first declared one when several share the value; the number as decimal text
// when no member has it.
template <class E>
    requires isEngineEnum<E>
std::string enumName(E value) {
    using U = std::underlying_type_t<E>;
    const auto& table = enumTableOf<E>();
    const U u = U(value);
    const std::ptrdiff_t i = table.indexOfValue(std::int64_t(u));
    if (i >= 0) return table.names()[std::size_t(i)];
    if constexpr (std::is_signed_v<U>) {
        return std::to_string(static_cast<long long>(u));
    } else {
        return std::to_string(static_cast<unsigned long long>(u));
    }
}

// The member with exactly this name (case-sensitive).
template <class E>
    requires isEngineEnum<E>
std::optional<E> enumTryParse(std::string_view name) {
    const auto& table = enumTableOf<E>();
    const std::ptrdiff_t i = table.indexOfName(name);
    if (i < 0) return std::nullopt;
    return table.members()[std::size_t(i)];
}

// The first declared member whose name matches ignoring ASCII case.
template <class E>
    requires isEngineEnum<E>
std::optional<E> enumTryParseIgnoreCase(std::string_view name) {
    const auto& table = enumTableOf<E>();
    const std::ptrdiff_t i = table.indexOfNameIgnoreCase(name);
    if (i < 0) return std::nullopt;
    return table.members()[std::size_t(i)];
}

// Members in declaration order (values shared by several members appear once per member).
template <class E>
    requires isEngineEnum<E>
const std::vector<E>& enumValues() {
    return enumTableOf<E>().members();
}

// Names in declaration order, matching enumValues.
template <class E>
    requires isEngineEnum<E>
const std::vector<std::string>& enumNames() {
    return enumTableOf<E>().names();
}

template <class E>
    requires isEngineEnum<E>
int enumCount() {
    return int(enumTableOf<E>().names().size());
}

// True when some member has the value.
template <class E>
    requires isEngineEnum<E>
bool enumIsDefined(E value) {
    using U = std::underlying_type_t<E>;
    return enumTableOf<E>().indexOfValue(std::int64_t(U(value))) >= 0;
}

// True when every bit of flag is set in value (so a zero flag is always set).
template <class E>
    requires std::is_enum_v<E>
constexpr bool hasFlag(E value, E flag) {
    using U = std::underlying_type_t<E>;
    return (U(value) & U(flag)) == U(flag);
}

}  // namespace engine

#define ENGINE_ENUM(Name, Underlying, ...) ENGINE_ENUM_DEFINE_(inline, Name, Underlying, __VA_ARGS__)
#define ENGINE_NESTED_ENUM(Name, Underlying, ...) ENGINE_ENUM_DEFINE_(friend, Name, Underlying, __VA_ARGS__)

// A separate step so that macros in the member list are expanded before it is turned into text.
#define ENGINE_ENUM_DEFINE_(Linkage, Name, Underlying, ...)                              \
    enum class Name : Underlying { __VA_ARGS__ };                                        \
    Linkage const ::engine::EnumTable<Name>& enumTable(Name*) {                          \
        static const ::engine::EnumTable<Name> engineEnumTable_(#Name, #__VA_ARGS__);   \
        return engineEnumTable_;                                                         \
    }

#define ENGINE_ENUM_FLAGS(Name) ENGINE_ENUM_FLAGS_DEFINE_(inline, Name)
#define ENGINE_NESTED_ENUM_FLAGS(Name) ENGINE_ENUM_FLAGS_DEFINE_(friend, Name)

#define ENGINE_ENUM_FLAGS_DEFINE_(Linkage, Name)                                                            \
    Linkage constexpr Name operator|(Name a, Name b) {                                                      \
        using U = std::underlying_type_t<Name>;                                                             \
        return Name(U(U(a) | U(b)));                                                                        \
    }                                                                                                       \
    Linkage constexpr Name operator&(Name a, Name b) {                                                      \
        using U = std::underlying_type_t<Name>;                                                             \
        return Name(U(U(a) & U(b)));                                                                        \
    }                                                                                                       \
    Linkage constexpr Name operator^(Name a, Name b) {                                                      \
        using U = std::underlying_type_t<Name>;                                                             \
        return Name(U(U(a) ^ U(b)));                                                                        \
    }                                                                                                       \
    Linkage constexpr Name operator~(Name a) {                                                              \
        using U = std::underlying_type_t<Name>;                                                             \
        return Name(U(~U(a)));                                                                              \
    }                                                                                                       \
    Linkage constexpr Name& operator|=(Name& a, Name b) { return a = a | b; }                               \
    Linkage constexpr Name& operator&=(Name& a, Name b) { return a = a & b; }                               \
    Linkage constexpr Name& operator^=(Name& a, Name b) { return a = a ^ b; }
