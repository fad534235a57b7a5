// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/bounded_table.h"
#include "engine/section_fitting_data.h"

namespace norvalis {

// By section number 1..Last, the sections that hold a list of fittings, read as a map from the
// section to its list. Every undo step keeps a copy of the network, so a copy must cost the same
// however many lists there are, and so must a write after it: the lists sit in a table whose copies
// share storage (see BoundedTable), each list itself shared until one copy changes it.
template <int Last>
class SparseFittingLists {
public:
    using key_type = int;
    using mapped_type = std::vector<SectionFitting>;
    using Map = std::map<int, mapped_type>;

    // What an iterator points at, as a map's entry reads.
    struct Entry {
        int first;
        const mapped_type& second;
    };

    // Walks the sections that hold a list, in order of their numbers.
    class const_iterator {
    public:
        const_iterator() = default;
        Entry operator*() const { return {s_, *owner_->lists_[s_].list}; }
        // The entry is made on the spot; `->` reaches through this to it.
        struct Arrow {
            Entry entry;
            const Entry* operator->() const { return &entry; }
        };
        Arrow operator->() const { return {**this}; }
        const_iterator& operator++()
        {
            s_ = owner_->nextHeld(s_ + 1);
            return *this;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.s_ == b.s_; }

    private:
        friend SparseFittingLists;
        const_iterator(const SparseFittingLists* owner, int s) : owner_(owner), s_(s) {}
        const SparseFittingLists* owner_ = nullptr;
        int s_ = kEnd;
    };
    using iterator = const_iterator;

    SparseFittingLists() = default;
    SparseFittingLists(const Map& lists)  // NOLINT: reads as the map it stands for
    {
        for (const auto& [s, list] : lists)
            (*this)[s] = list;
    }
    SparseFittingLists(std::initializer_list<typename Map::value_type> lists) : SparseFittingLists(Map(lists)) {}

    const_iterator begin() const { return {this, nextHeld(1)}; }
    const_iterator end() const { return {this, kEnd}; }
    const_iterator find(int s) const { return contains(s) ? const_iterator{this, s} : end(); }
    // The first section above s that holds a list.
    const_iterator upper_bound(int s) const { return {this, nextHeld(std::max(s, 0) + 1)}; }
    bool contains(int s) const { return Table::contains(s) && lists_[s].list; }
    std::size_t count(int s) const { return contains(s) ? 1 : 0; }
    std::size_t size() const { return held_; }
    bool empty() const { return held_ == 0; }
    const mapped_type& at(int s) const
    {
        if (!contains(s))
            throw std::out_of_range("no fittings list for section " + std::to_string(s));
        return *lists_[s].list;
    }

    // Section s's list, made empty if it held none; written, it is this copy's own.
    mapped_type& operator[](int s)
    {
        Shared& entry = lists_[s];
        if (!entry.list) {
            entry.list = std::make_shared<mapped_type>();
            ++held_;
        } else if (entry.list.use_count() != 1) {
            entry.list = std::make_shared<mapped_type>(*entry.list);
        }
        return *entry.list;
    }
    // A section that holds no list changes nothing, and copies nothing.
    std::size_t erase(int s)
    {
        if (!contains(s))
            return 0;
        lists_[s].list.reset();
        --held_;
        return 1;
    }
    // The lists of the sections from first up to, not including, last.
    void erase(const_iterator first, const_iterator last)
    {
        for (int s = first.s_; s != last.s_; s = nextHeld(s + 1))
            erase(s);
    }

    friend bool operator==(const SparseFittingLists& a, const SparseFittingLists& b)
    {
        return a.held_ == b.held_ && a.lists_ == b.lists_;
    }

private:
    static constexpr int kEnd = Last + 1;

    // A list shared among copies; equal by what the lists hold.
    struct Shared {
        std::shared_ptr<mapped_type> list;
        friend bool operator==(const Shared& a, const Shared& b)
        {
            return a.list == b.list || (a.list && b.list && *a.list == *b.list);
        }
    };
    using Table = BoundedTable<Shared, 1, Last>;

    // The first section from s on that holds a list, or kEnd.
    int nextHeld(int s) const
    {
        const int last = std::min<int>(Last, static_cast<int>(lists_.storedCount()));
        for (; s <= last; ++s)
            if (lists_[s].list)
                return s;
        return kEnd;
    }

    Table lists_;
    std::size_t held_ = 0;
};

}  // namespace norvalis
