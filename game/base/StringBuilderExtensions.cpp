/*
 * Takes a builder's text by copy, leaving its buffer in place.
 */
#include "game/base/StringBuilderExtensions.h"

std::string StringBuilderExtensions::ToStringAndClear(std::string& me) {
    std::string text = me;
    me.clear();
    return text;
}
