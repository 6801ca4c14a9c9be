#pragma once
// A small dictionary with 32-bit signed keys (see SmallDictionary).

#include <cstdint>

#include "game/base/SmallDictionary.h"

template <class T>
class Int32SmallDictionary : public SmallDictionary<std::int32_t, T> {
public:
    using SmallDictionary<std::int32_t, T>::SmallDictionary;
};
