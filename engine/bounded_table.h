// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace norvalis {

// A table indexed First..Last as the network's numbering is (sections from 1, paths from 0).
// Last is the limit a calculation may reach, not what it holds: entries are stored only up to the
// highest one written, so a table grows with the network, and every entry never written reads as
// the table's fill value. Any index outside First..Last is a programming error and throws
// std::out_of_range, so no operation can ever read or write past the limit.
template <typename T, int First, int Last>
class BoundedTable {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    T& operator[](int index)
    {
        const std::size_t i = offset(index);
        if (i >= items_.size())
            items_.resize(i + 1, fillValue_);
        return items_[i];
    }
    const T& operator[](int index) const
    {
        const std::size_t i = offset(index);
        return i < items_.size() ? items_[i] : fillValue_;
    }

    // Every entry becomes value, the ones never written too.
    void fill(const T& value)
    {
        items_.clear();
        fillValue_ = value;
    }

    // How many entries are stored: the highest written index's offset plus one.
    std::size_t storedCount() const { return items_.size(); }

    // Equal when every index reads the same, however far each table has grown.
    friend bool operator==(const BoundedTable& a, const BoundedTable& b)
    {
        const std::size_t n = std::max(a.items_.size(), b.items_.size());
        for (std::size_t i = 0; i < n; ++i)
            if (!(a.at(i) == b.at(i)))
                return false;
        // The entries past the longer table read the fill values.
        return n == static_cast<std::size_t>(Last - First + 1) || a.fillValue_ == b.fillValue_;
    }

private:
    const T& at(std::size_t i) const { return i < items_.size() ? items_[i] : fillValue_; }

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
    std::vector<T> items_;
    T fillValue_{};
};

}  // namespace norvalis
