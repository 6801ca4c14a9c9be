#pragma once
// A growable array of object handles (pointers, engine::Ref, std::shared_ptr): reads outside give
// an empty handle, writes past the end grow it by doubling.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class Array {
public:
    int StartCapacity;
    std::vector<T> Values;

    // A capacity below 1 counts as 1, so that doubling grows it.
    explicit Array(int startCapacity)
        : StartCapacity(startCapacity), Values(static_cast<std::size_t>(startCapacity > 0 ? startCapacity : 1)) {}

    // A negative index changes nothing; an index past the end first doubles the length as often as
    // needed to exceed it.
    void Set(int index, T value) {
        if (index < 0) return;
        if (static_cast<std::size_t>(index) >= Values.size()) {
            std::size_t length = Values.size();
            while (length <= static_cast<std::size_t>(index)) length *= 2;
            Values.resize(length);
        }
        Values[static_cast<std::size_t>(index)] = std::move(value);
    }

    T Get(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= Values.size()) return T{};
        return Values[static_cast<std::size_t>(index)];
    }

    class Slot {
    public:
        Slot(Array& array, int index) : array_(array), index_(index) {}
        operator T() const { return array_.Get(index_); }
        Slot& operator=(T value) {
            array_.Set(index_, std::move(value));
            return *this;
        }

    private:
        Array& array_;
        int index_;
    };
    // Reads as Get, writes as Set.
    Slot operator[](int index) { return Slot(*this, index); }
    T operator[](int index) const { return Get(index); }
};
