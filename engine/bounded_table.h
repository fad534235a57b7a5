#pragma once

#include <array>
#include <stdexcept>
#include <string>

namespace norvalis {

// A table indexed First..Last as the network's numbering is (sections from 1, paths from 0).
// Any index outside the range is a programming error and throws std::out_of_range, so no
// operation can ever read or write past a table's end.
template <typename T, int First, int Last>
class BoundedTable {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    T& operator[](int index) { return items_[offset(index)]; }
    const T& operator[](int index) const { return items_[offset(index)]; }

    void fill(const T& value) { items_.fill(value); }

    friend bool operator==(const BoundedTable&, const BoundedTable&) = default;

private:
    static std::size_t offset(int index)
    {
        if (!contains(index)) [[unlikely]]
            throwOutside(index);
        return static_cast<std::size_t>(index - First);
    }
    // Kept out of line so that the check itself stays small enough to inline at every access.
    [[noreturn, gnu::cold, gnu::noinline]] static void throwOutside(int index)
    {
        throw std::out_of_range("table index " + std::to_string(index) + " outside " + std::to_string(First) + ".." +
                                std::to_string(Last));
    }
    std::array<T, Last - First + 1> items_{};
};

}  // namespace norvalis
