#pragma once

#include <vector>

// A list that reads 0 beyond its end and grows when written past it. The engine keeps its
// per-channel state in these, so a channel number that arrives out of range never faults.
template <typename T> class GrowableList
{
public:
    T get (int index) const noexcept
    {
        return index >= 0 && (size_t) index < values.size() ? values[(size_t) index] : T{};
    }

    void set (int index, T value)
    {
        if (index < 0)
            return;
        if ((size_t) index >= values.size())
            values.resize ((size_t) index + 1, T{});
        values[(size_t) index] = value;
    }

    void add (T value) { values.push_back (value); }
    void clear() { values.clear(); }
    int size() const noexcept { return (int) values.size(); }

private:
    std::vector<T> values;
};
