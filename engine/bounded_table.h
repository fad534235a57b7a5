// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace norvalis {

// A table indexed First..Last as the network's numbering is (sections from 1, paths from 0).
// Last is the limit a calculation may reach, not what it holds: every entry never written reads as
// the table's fill value, and storage is taken only for the stretches written. Any index outside
// First..Last is a programming error and throws std::out_of_range, so no operation can ever read or
// write past the limit.
//
// A table is a value, but copying one costs the same whatever it holds: every undo step keeps a
// copy of the whole network. The entries live in leaves of a fixed number of entries under one
// root of leaf pointers; a copy shares the root, and a write first makes its own root and the one
// leaf it writes to, so a write after a copy costs one leaf and the root, never the whole table.
// The counts that tell shared from owned are plain integers, not atomics: a network and its copies
// stay on the thread that made them (nothing in the program hands one to another thread), and the
// non-const access every calculation makes in its inner loops must stay a couple of compares.
template <typename T, int First, int Last>
class BoundedTable {
    static_assert(Last >= First);

public:
    static constexpr int first = First;
    static constexpr int last = Last;

    static constexpr bool contains(int index) { return index >= First && index <= Last; }

    BoundedTable() = default;
    BoundedTable(const BoundedTable& other) : root_(other.root_), stored_(other.stored_), fillValue_(other.fillValue_)
    {
        retain(root_);
    }
    BoundedTable(BoundedTable&& other) noexcept
        : root_(std::exchange(other.root_, emptyRoot())), stored_(std::exchange(other.stored_, 0)),
          fillValue_(std::move(other.fillValue_))
    {
    }
    BoundedTable& operator=(const BoundedTable& other)
    {
        // Taken before this table lets go of its own, so that a = a keeps the storage alive.
        retain(other.root_);
        release(root_);
        root_ = other.root_;
        stored_ = other.stored_;
        fillValue_ = other.fillValue_;
        return *this;
    }
    BoundedTable& operator=(BoundedTable&& other) noexcept
    {
        if (this != &other) {
            release(root_);
            root_ = std::exchange(other.root_, emptyRoot());
            stored_ = std::exchange(other.stored_, 0);
            fillValue_ = std::move(other.fillValue_);
        }
        return *this;
    }
    ~BoundedTable() { release(root_); }

    // Any access through a non-const table counts as a write: the entry becomes this table's own.
    T& operator[](int index)
    {
        const std::size_t i = offset(index);
        if (i >= stored_)
            stored_ = i + 1;
        // Already owned, the common case inside a calculation: no allocation, no copy.
        if (root_->refs == 1) [[likely]] {
            Leaf* leaf = root_->leaves[i / kLeafEntries];
            if (leaf && leaf->refs == 1) [[likely]]
                return leaf->items[i % kLeafEntries];
        }
        return ownEntry(i);
    }
    const T& operator[](int index) const
    {
        const std::size_t i = offset(index);
        const Leaf* leaf = root_->leaves[i / kLeafEntries];
        return leaf ? leaf->items[i % kLeafEntries] : fillValue_;
    }

    // Every entry becomes value, the ones never written too.
    void fill(const T& value)
    {
        release(std::exchange(root_, emptyRoot()));
        stored_ = 0;
        fillValue_ = value;
    }

    // How many entries are stored: the highest written index's offset plus one.
    std::size_t storedCount() const { return stored_; }

    // Equal when every index reads the same, however far each table has grown. A leaf the two
    // share is equal without a look, so a table compared with its own copy costs what changed since.
    friend bool operator==(const BoundedTable& a, const BoundedTable& b)
    {
        if (a.root_ == b.root_ && (a.root_ != emptyRoot() || a.fillValue_ == b.fillValue_))
            return true;
        for (std::size_t k = 0; k < kLeafCount; ++k) {
            const Leaf* x = a.root_->leaves[k];
            const Leaf* y = b.root_->leaves[k];
            if (x == y && (x || a.fillValue_ == b.fillValue_))
                continue;
            const std::size_t n = std::min(kLeafEntries, kCapacity - k * kLeafEntries);
            for (std::size_t j = 0; j < n; ++j)
                if (!((x ? x->items[j] : a.fillValue_) == (y ? y->items[j] : b.fillValue_)))
                    return false;
        }
        return true;
    }

private:
    static constexpr std::size_t kCapacity = static_cast<std::size_t>(Last - First) + 1;
    // 64 entries: a section's record is 80 bytes, so a leaf copied by a write is a few kilobytes,
    // and the 2,001 section slots take a root of 32 pointers. A small table is one leaf, a power of
    // two long as every leaf is, so that finding an entry is a shift and a mask.
    static constexpr std::size_t kLeafEntries = std::bit_ceil(std::min<std::size_t>(64, kCapacity));
    static constexpr std::size_t kLeafCount = (kCapacity + kLeafEntries - 1) / kLeafEntries;

    struct Leaf {
        explicit Leaf(const T& value) { items.fill(value); }
        std::size_t refs = 1;
        std::array<T, kLeafEntries> items;
    };
    // A null leaf holds nothing written: all of it reads the fill value.
    struct Root {
        std::size_t refs = 1;
        std::array<Leaf*, kLeafCount> leaves{};
    };
    // The root of every table with nothing written, so that no access has to ask whether there is
    // one. Its count stays 0, never changed, so it reads as shared and is never freed.
    static Root* emptyRoot()
    {
        static constinit Root none{0, {}};
        return &none;
    }

    static void retain(Root* root)
    {
        if (root->refs != 0)
            ++root->refs;
    }
    static void release(Leaf* leaf)
    {
        if (leaf && --leaf->refs == 0)
            delete leaf;
    }
    static void release(Root* root)
    {
        if (root->refs == 0 || --root->refs != 0)
            return;
        for (Leaf* leaf : root->leaves)
            release(leaf);
        delete root;
    }

    // Entry i made this table's own: its root and its leaf copied if shared, made if missing.
    // A failed allocation leaves the table reading as it did.
    T& ownEntry(std::size_t i)
    {
        if (root_->refs != 1) {
            Root* own = new Root(*root_);
            own->refs = 1;
            for (Leaf* leaf : own->leaves)
                if (leaf)
                    ++leaf->refs;
            release(root_);  // still held elsewhere, or the empty root: nothing is freed
            root_ = own;
        }
        Leaf*& leaf = root_->leaves[i / kLeafEntries];
        if (!leaf) {
            leaf = new Leaf(fillValue_);
        } else if (leaf->refs != 1) {
            Leaf* own = new Leaf(*leaf);
            own->refs = 1;
            --leaf->refs;
            leaf = own;
        }
        return leaf->items[i % kLeafEntries];
    }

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

    Root* root_ = emptyRoot();  // the empty root: nothing written since the table was made or filled
    std::size_t stored_ = 0;
    T fillValue_{};
};

}  // namespace norvalis
