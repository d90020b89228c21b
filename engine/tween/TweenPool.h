// Storage for one kind of pooled slot of the TweenManager (tweens, sequences): the slots
// themselves, the free indices and the live ones in creation order (which may hold ended ones
// until the manager compacts). A deque keeps references to slots valid while the pool grows;
// slots are handed out lowest index first, and an empty free list grows the pool by half its
// size (at least the given minimum) with a warning in the log.
#pragma once

#include "engine/log/Log.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

template <class Slot>
struct TweenPool final {
    std::deque<Slot> Slots;
    std::vector<std::uint32_t> Free;
    std::vector<std::uint32_t> Live;

    void Grow(std::size_t count) {
        const std::size_t first = Slots.size();
        Slots.resize(first + count);
        Free.reserve(Slots.size());
        Live.reserve(Slots.size());
        // Lowest index on top, so slots are handed out in order.
        for (std::size_t i = Slots.size(); i-- > first;) {
            Free.push_back(static_cast<std::uint32_t>(i));
        }
    }

    /// A free slot's index, now live; what names the slots for the warning ("tweens").
    std::uint32_t Acquire(const char* what, std::size_t minimumGrowth) {
        if (Free.empty()) {
            const std::size_t more = std::max(minimumGrowth, Slots.size() / 2);
            Log::Warning("[TweenManager] more than {} {} alive at once; growing the pool to {}",
                         Slots.size(), what, Slots.size() + more);
            Grow(more);
        }
        const std::uint32_t index = Free.back();
        Free.pop_back();
        Live.push_back(index);
        return index;
    }

    int Capacity() const { return static_cast<int>(Slots.size()); }
};

}  // namespace engine
