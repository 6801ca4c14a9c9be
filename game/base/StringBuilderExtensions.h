#pragma once
// Helpers for texts built bit by bit in a reused std::string.

#include <string>

class StringBuilderExtensions {
public:
    // The builder's text; the builder is emptied (its storage is kept for reuse).
    static std::string ToStringAndClear(std::string& me);
};
