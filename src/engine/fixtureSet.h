#pragma once
// A set of fixture slots 0 to 639 as a bitmap, in the bit order of a group's Members (fixture f is
// bit f mod 8 of byte f div 8). Walking a group this way costs one word per 64 fixtures, which
// keeps a tick cheap however many groups a scene selects.

#include "zelImage.h"

#include <array>
#include <bit>
#include <cstdint>

namespace zel {

class TFixtureSet {
public:
    static constexpr int kWords = kFixtureCount / 64;
    static_assert(kFixtureCount % 64 == 0);

    static TFixtureSet FromMembers(const ZELGROUP& group) {
        TFixtureSet set;
        for (int w = 0; w < kWords; ++w) {
            std::uint64_t word = 0;
            for (int b = 0; b < 8; ++b)
                word |= std::uint64_t{group.Members[w * 8 + b]} << (8 * b);
            set.FWords[w] = word;
        }
        return set;
    }

    void Add(int fixture) { FWords[fixture / 64] |= bit(fixture); }
    bool Contains(int fixture) const { return (FWords[fixture / 64] & bit(fixture)) != 0; }

    int Count() const {
        int n = 0;
        for (std::uint64_t w : FWords)
            n += std::popcount(w);
        return n;
    }
    bool Empty() const {
        for (std::uint64_t w : FWords)
            if (w != 0)
                return false;
        return true;
    }

    TFixtureSet& operator|=(const TFixtureSet& other) {
        for (int w = 0; w < kWords; ++w)
            FWords[w] |= other.FWords[w];
        return *this;
    }
    TFixtureSet& operator&=(const TFixtureSet& other) {
        for (int w = 0; w < kWords; ++w)
            FWords[w] &= other.FWords[w];
        return *this;
    }
    // Removes every member of `other`.
    TFixtureSet& Remove(const TFixtureSet& other) {
        for (int w = 0; w < kWords; ++w)
            FWords[w] &= ~other.FWords[w];
        return *this;
    }
    friend TFixtureSet operator&(TFixtureSet a, const TFixtureSet& b) { return a &= b; }

    // Calls visit(fixture, rank) for each member of `subset` in ascending order, where rank is the
    // number of members of this set below the fixture. `subset` must lie inside this set.
    template <typename Visit>
    void ForEachWithRank(const TFixtureSet& subset, Visit&& visit) const {
        int below = 0;
        for (int w = 0; w < kWords; ++w) {
            std::uint64_t pending = subset.FWords[w];
            while (pending != 0) {
                const int b = std::countr_zero(pending);
                const std::uint64_t lower = (std::uint64_t{1} << b) - 1;
                visit(w * 64 + b, below + std::popcount(FWords[w] & lower));
                pending &= pending - 1;
            }
            below += std::popcount(FWords[w]);
        }
    }

private:
    static std::uint64_t bit(int fixture) { return std::uint64_t{1} << (fixture % 64); }

    std::array<std::uint64_t, kWords> FWords{};
};

} // namespace zel
