/*
 * Lets pools with the same rule and range share one look at it, through a list of results kept
 * most recent first. prepare() moves a matching entry to the front, or looks at the range, stores
 * the result and drops older entries past the limits. Results are held by shared pointers, so a
 * pool keeps its own after the entry is gone.
 */
#include "pool.h"

#include <algorithm>

namespace DivisorSearch
{

PoolMemory::PoolMemory() = default;
PoolMemory::PoolMemory(Limits limits) : limits(limits) {}
PoolMemory::~PoolMemory() = default;

std::vector<PoolMemory::Entry>::iterator FirstNumberPool::State::rememberedEntry() const
{
    auto& entries = memory->entries;
    return std::find_if(entries.begin(), entries.end(), [this](const auto& entry) {
        return entry.holds(rule, firstMin, firstMax);
    });
}

void FirstNumberPool::State::prepare(Monitor* monitor)
{
    prepared = true;
    partial = false;
    if (memory) {
        auto& entries = memory->entries;
        if (const auto entry = rememberedEntry(); entry != entries.end()) {
            std::rotate(entries.begin(), entry, entry + 1);
            found = entries.front().found;
            return;
        }
    }
    auto fresh = std::make_shared<Found>();
    look(*fresh, monitor);
    fresh->members.shrink_to_fit();
    found = fresh;
    // A partial result is left out, as later pools would take it for the whole range.
    if (memory && !partial) {
        auto& entries = memory->entries;
        const std::size_t bytes = sizeof(Found) + fresh->members.capacity() * sizeof(qint64) +
                                  fresh->checkpoints.capacity() * sizeof(Found::Checkpoint);
        entries.insert(entries.begin(), {rule, firstMin, firstMax, found, bytes});
        std::size_t kept = 1;
        std::size_t keptBytes = bytes;
        const PoolMemory::Limits& limits = memory->limits;
        // Stops at the first entry that does not fit, and those behind it go too: with 100 bytes
        // allowed, sizes 60, 50 and 10 leave only the 60.
        while (kept < entries.size() && kept < limits.ranges &&
               keptBytes + entries[kept].bytes <= limits.bytes) {
            keptBytes += entries[kept].bytes;
            ++kept;
        }
        entries.erase(entries.begin() + std::ptrdiff_t(kept), entries.end());
    }
}

} // namespace DivisorSearch
