#pragma once
// A small dictionary with 16-bit signed keys (see SmallDictionary).

#include <cstdint>

#include "game/base/SmallDictionary.h"

template <class T>
class Int16SmallDictionary : public SmallDictionary<std::int16_t, T> {
public:
    using SmallDictionary<std::int16_t, T>::SmallDictionary;
};
