#ifndef ARITHMO_POOL_H
#define ARITHMO_POOL_H

#include "blockwalk.h"

#include <memory>
#include <optional>
#include <vector>

// What a pool found on looking at its range, and how it draws from that.
namespace DivisorSearch
{

// What looking at a range found.
struct FirstNumberPool::Found {
    bool zero = false; // 0 is in the range and qualifies

    // Narrow ranges: the qualifying numbers themselves.
    bool byMembers = false;
    std::vector<qint64> members;

    // Wide ranges: the pairs of the block walk, numbered in walk order; total of them. The
    // walk is resumed from the checkpoint before a pair to find it, so the checkpoints are
    // thinned out to keep their number bounded.
    struct Checkpoint {
        BlockWalk::Position at;
        u128 before; // pairs in the blocks before
    };
    std::vector<Checkpoint> checkpoints;
    quint64 spacing = 1; // blocks from one checkpoint to the next
    u128 total = 0;
    // The walk at its start, copied for every pick rather than set up again.
    std::optional<BlockWalk> walk;
};

struct PoolMemory::Entry {
    Rule rule;
    qint64 firstMin;
    qint64 firstMax;
    std::shared_ptr<const FirstNumberPool::Found> found;
    std::size_t bytes;

    bool holds(const Rule& r, qint64 min, qint64 max) const
    {
        return rule == r && firstMin == min && firstMax == max;
    }
};

struct FirstNumberPool::State {
    State(const Rule& rule, qint64 firstMin, qint64 firstMax, PoolMemory* memory,
          const Tuning& tuning)
        : rule(rule), firstMin(firstMin), firstMax(firstMax), memory(memory), tuning(tuning),
          effort(tuning.effort)
    {
        if (memory) {
            if (const auto entry = rememberedEntry(); entry != memory->entries.end())
                remembered = entry->found;
        }
    }

    Rule rule;
    qint64 firstMin;
    qint64 firstMax;
    PoolMemory* memory;
    Tuning tuning;
    Effort* effort;

    // How looking at the range goes, chosen by the cost model once per pool: checking every
    // first number, or walking the blocks; and what the way chosen takes.
    struct Plan {
        bool byMembers;
        double cost;
    };
    mutable std::optional<Plan> chosen;
    const Plan& plan() const;

    std::shared_ptr<const Found> found;
    bool prepared = false;
    // Set when a stop request cut the preparation short: the next draw prepares again.
    bool partial = false;

    // What the memory held for the range when the pool was built; the memory keeps no promise
    // to hold it, so it is kept here.
    std::shared_ptr<const Found> remembered;

    // The memory's entry for the range, or the end of its entries. Needs a memory.
    std::vector<PoolMemory::Entry>::iterator rememberedEntry() const;
    // Takes what the memory holds for the range, or looks at it.
    void prepare(Monitor* monitor);
    void look(Found& into, Monitor* monitor);
    // The product of the pair numbered `position` (below total); none when the pair brings in
    // no first number.
    std::optional<qint64> pick(u128 position) const;
};

} // namespace DivisorSearch

#endif
