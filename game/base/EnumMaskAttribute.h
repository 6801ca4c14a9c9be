#pragma once
// Marks an int field whose bits are named by the members of an enumeration (for the content editor;
// no effect while the game runs).

#include <typeindex>

struct EnumMaskAttribute {
    std::type_index EnumType;
    explicit EnumMaskAttribute(std::type_index enumType) : EnumType(enumType) {}
};
