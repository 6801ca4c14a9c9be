/*
 * Appends the three components to the caller's buffer, so text already in sb would stand in front
 * of the opening bracket.
 */
#include "game/base/Vector3Extensions.h"

#include "engine/core/Format.h"
#include "game/base/StringBuilderExtensions.h"

std::string Vector3Extensions::ToStringFull(const engine::Vector3& me, std::string& sb) {
    sb += '(';
    sb += engine::formatFloat(me.x);
    sb += ", ";
    sb += engine::formatFloat(me.y);
    sb += ", ";
    sb += engine::formatFloat(me.z);
    sb += ')';
    return StringBuilderExtensions::ToStringAndClear(sb);
}
