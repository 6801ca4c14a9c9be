#pragma once
// Keys and values of object handles in two parallel arrays, searched linearly from the start.
// Positions never move: a removed position keeps its place (its value empty, its key the given
// null key) until AddOverride reuses it. Int16SmallDictionary and Int32SmallDictionary are the two
// key sizes of this design.

#include <cstddef>
#include <utility>
#include <vector>

template <class Key, class T>
class SmallDictionary {
public:
    int StartCapacity;
    int _Count = 0;
    std::vector<Key> Keys;
    std::vector<T> Values;

    // A capacity below 1 counts as 1, so that doubling grows it.
    explicit SmallDictionary(int startCapacity)
        : StartCapacity(startCapacity),
          Keys(static_cast<std::size_t>(startCapacity > 0 ? startCapacity : 1)),
          Values(Keys.size()) {}

    int Count() const { return _Count; }
    int Capacity() const { return static_cast<int>(Keys.size()); }

    // Appends, without looking for an equal key (lookups find the earlier one).
    void Add(Key key, T value) {
        if (_Count >= Capacity()) {
            Keys.resize(Keys.size() * 2);
            Values.resize(Keys.size());
        }
        Keys[static_cast<std::size_t>(_Count)] = key;
        Values[static_cast<std::size_t>(_Count)] = std::move(value);
        ++_Count;
    }

    // Fills the lowest position in use whose value is empty; when there is none, as Add.
    void AddOverride(Key key, T value) {
        for (int i = 0; i < _Count; ++i) {
            if (Values[static_cast<std::size_t>(i)] == nullptr) {
                Keys[static_cast<std::size_t>(i)] = key;
                Values[static_cast<std::size_t>(i)] = std::move(value);
                return;
            }
        }
        Add(key, std::move(value));
    }

    T Get(Key key) const {
        const int at = indexOf(key);
        return at < 0 ? T{} : Values[static_cast<std::size_t>(at)];
    }
    bool Contains(Key key) const { return indexOf(key) >= 0; }

    T GetFromIndex(int index) const {
        if (index < 0 || index >= _Count) return T{};
        return Values[static_cast<std::size_t>(index)];
    }
    Key GetKeyFromIndex(int index) const {
        if (index < 0 || index >= _Count) return Key{};
        return Keys[static_cast<std::size_t>(index)];
    }

    // Empties the lowest position holding key and gives it nullKey; returns it, or -1 when absent.
    int Remove(Key key, Key nullKey) {
        const int at = indexOf(key);
        if (at < 0) return -1;
        Keys[static_cast<std::size_t>(at)] = nullKey;
        Values[static_cast<std::size_t>(at)] = T{};
        return at;
    }

private:
    int indexOf(Key key) const {
        for (int i = 0; i < _Count; ++i)
            if (Keys[static_cast<std::size_t>(i)] == key) return i;
        return -1;
    }
};
