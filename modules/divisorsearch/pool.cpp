/*
 * Draws a random first number that has a divisor in the second range, each one equally likely. The
 * first draw has prepare() fill `found`, from the memory or through look(), which either lists the
 * qualifying numbers or counts the pairs of a block walk and keeps checkpoints along it, as plan()
 * decides. A draw then takes a list entry, or a pair number that pick() turns into a product by
 * resuming the walk. Some products are rejected, so that numbers reached by many pairs are not
 * favoured.
 */
#include "pool.h"

#include <boost/random/uniform_int_distribution.hpp>

#include <algorithm>
#include <bit>

namespace DivisorSearch
{
namespace
{

// The bound must be at least 1: the distribution includes both ends, and bound - 1 would wrap at
// 0.
quint64 uniformBelow(quint64 bound, boost::random::mt19937& engine)
{
    return boost::random::uniform_int_distribution<quint64>(0, bound - 1)(engine);
}

u128 uniformBelow(u128 bound, boost::random::mt19937& engine)
{
    const u128 twoTo64 = u128(1) << 64;
    if (bound <= twoTo64)
        return boost::random::uniform_int_distribution<quint64>(0, quint64(bound - 1))(engine);
    const quint64 highPart = quint64((bound - 1) >> 64);
    // The mask keeps just the bits that bound - 1 can use, so more than half of the masked values
    // are below the bound and fewer than two tries are needed on average. A high part of 4 gives
    // bit_ceil(5) - 1 = 7.
    const u128 mask = (u128(std::bit_ceil(highPart + 1) - 1) << 64) | ~quint64(0);
    for (;;) {
        u128 value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 32) | engine();
        value &= mask;
        if (value < bound)
            return value;
    }
}

// Ranges up to this wide may be looked at number by number, in 8 MB at most.
constexpr qint64 membersLimit = 1 << 20;

} // namespace

void FirstNumberPool::State::look(Found& into, Monitor* monitor)
{
    into.zero = firstMin <= 0 && firstMax >= 0 && rule.zeroQualifies();
    auto& members = into.members;
    auto& checkpoints = into.checkpoints;

    const qint64 low = std::max<qint64>(firstMin, 1);
    if (low > firstMax) {
        into.byMembers = true;
        if (into.zero)
            members.push_back(0);
        return;
    }
    BlockWalk walk(rule, low, firstMax, true);
    const quint64 width = quint64(firstMax) - quint64(low) + 1;
    into.byMembers = plan().byMembers;

    if (into.byMembers) {
        if (into.zero)
            members.push_back(0);
        for (qint64 n = low;; ++n) {
            // The monitor is asked even while nothing has been found, so it still hears of
            // progress, but a stop counts only once there is a member to draw.
            if (monitor && (n - low) % 256 == 255 &&
                monitor->stopRequested(double(n - low) / double(width)) && !members.empty()) {
                partial = true;
                return;
            }
            if (qualifies(n, rule, tuning))
                members.push_back(n);
            // Tested before ++n, which would overflow if firstMax is the largest qint64.
            if (n == firstMax)
                return;
        }
    }

    into.walk = walk;
    Block block;
    for (quint64 index = 0;; ++index) {
        // Taken before next() moves on, so that seeking back to it yields this block again, in
        // step with the pair total stored beside it.
        const BlockWalk::Position at = walk.position();
        if (!walk.next(block))
            return;
        if (index % into.spacing == 0) {
            // Grown by hand to at most the limit, which thinning keeps to: a vector doubling
            // past it would take twice the memory it ever uses.
            if (checkpoints.size() == checkpoints.capacity())
                checkpoints.reserve(std::min(std::max<std::size_t>(2 * checkpoints.size(), 64),
                                             tuning.checkpointLimit + 1));
            checkpoints.push_back({at, into.total});
            if (checkpoints.size() > tuning.checkpointLimit) {
                std::size_t kept = 0;
                // Keeping the even entries preserves the one at block 0 and leaves the rest on
                // multiples of the doubled spacing. With a limit of 4, the fifth checkpoint leaves
                // blocks 0, 2 and 4, and the next is taken at block 6.
                for (std::size_t k = 0; k < checkpoints.size(); k += 2)
                    checkpoints[kept++] = checkpoints[k];
                checkpoints.resize(kept);
                into.spacing *= 2;
            }
        }
        into.total += block.weight();
        if (effort)
            effort->walked(1, block.rough);
        if (monitor && index % monitorInterval == monitorInterval - 1 &&
            monitor->stopRequested(walk.done()) && (into.total > 0 || into.zero)) {
            partial = true;
            return;
        }
    }
}

std::optional<qint64> FirstNumberPool::State::pick(u128 position) const
{
    const auto& checkpoints = found->checkpoints;
    // Finds the first checkpoint past the position; the one before it starts the walk. The
    // checkpoint at block 0 has no pairs before it, so there is always one to step back to.
    const auto after = std::upper_bound(
        checkpoints.begin(), checkpoints.end(), position,
        [](u128 value, const Found::Checkpoint& checkpoint) { return value < checkpoint.before; });
    const Found::Checkpoint& from = *(after - 1);
    BlockWalk walk = *found->walk;
    walk.seek(from.at);
    u128 before = from.before;
    Block block{};
    quint64 walked = 1;
    while (walk.next(block) && position >= before + block.weight()) {
        before += block.weight();
        ++walked;
    }
    // Picks walk no further than the spacing of the checkpoints; priced as the rough blocks
    // they may be.
    if (effort)
        effort->walked(walked, true);
    // Pairs in a block are numbered divisor by divisor, with kLow itself excluded. For mLow 7,
    // kLow 2 and kHigh 5 there are 3 cofactors, so offset 4 gives m = 8 and k = 4, the product 32.
    const u128 offset = position - before;
    const quint64 cofactors = block.kHigh - block.kLow;
    const quint64 m = block.mLow + quint64(offset / cofactors);
    const quint64 k = block.kLow + 1 + quint64(offset % cofactors);
    if (!walk.holds(block, m, k))
        return std::nullopt;
    return qint64(m * k);
}

FirstNumberPool::FirstNumberPool(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                                 PoolMemory* memory, const Tuning& tuning)
    : state(std::make_unique<State>(Rule{lastMin, lastMax, 1}, firstMin, firstMax, memory, tuning))
{
}

FirstNumberPool::~FirstNumberPool() = default;

qint64 FirstNumberPool::draw(boost::random::mt19937& engine, Monitor* monitor)
{
    State& s = *state;
    if (!s.prepared || s.partial)
        s.prepare(monitor);
    const bool settled = s.partial;
    if (settled)
        s.prepared = false;

    const Found& f = *s.found;
    if (f.byMembers) {
        if (f.members.empty())
            qFatal("ASSERT: \"a first number with divisors in range\"");
        return f.members[std::size_t(uniformBelow(quint64(f.members.size()), engine))];
    }
    // Pairs take positions 0 to total - 1. Zero is outside the walk, which starts at 1 or above,
    // so it gets the one position after them.
    const u128 all = f.total + (f.zero ? 1 : 0);
    if (all == 0)
        qFatal("ASSERT: \"a first number with divisors in range\"");
    // Every qualifying number is reached once per divisor that counts for it; accepting it
    // with the inverse of that number leaves each equally likely. A pair that brings in no
    // number is drawn again, which leaves the others equally likely.
    for (;;) {
        const u128 position = uniformBelow(all, engine);
        if (position == f.total)
            return 0;
        const std::optional<qint64> picked = s.pick(position);
        if (!picked)
            continue;
        const qint64 n = *picked;
        // Of 20 positions, a number with 3 ways is picked with chance 3/20 and kept with 1/3,
        // which makes 1/20, the same as zero. This needs multiplicity() to count the very pairs
        // the walk numbers, hence the shared rule.
        const quint64 ways = multiplicity(n, s.rule, s.effort);
        if (ways <= 1 || uniformBelow(ways, engine) == 0)
            return n;
    }
}

bool FirstNumberPool::isPrepared() const
{
    return state->prepared && !state->partial;
}

std::optional<bool> FirstNumberPool::rememberedQualifies(qint64 n) const
{
    const Found* found = state->remembered.get();
    if (!found || !found->byMembers)
        return std::nullopt;
    // The search relies on look() adding members in ascending order, zero first.
    return std::binary_search(found->members.begin(), found->members.end(), n);
}

double FirstNumberPool::preparationCost() const
{
    return state->plan().cost;
}

const FirstNumberPool::State::Plan& FirstNumberPool::State::plan() const
{
    if (chosen)
        return *chosen;
    Plan& p = chosen.emplace(Plan{true, 0});
    const qint64 low = std::max<qint64>(firstMin, 1);
    if (low > firstMax)
        return p;
    const BlockWalk walk(rule, low, firstMax, true);
    const quint64 width = quint64(firstMax) - quint64(low) + 1;
    // The largest numbers of a range take longest to check.
    const double members = double(width) * (Check(firstMax, rule, tuning).cost() + Cost::draw());
    const double blocks = walk.estimatedCost();
    // Past the limit the walk is chosen even where listing would cost less, which bounds the size
    // of the list.
    p.byMembers = width <= quint64(membersLimit) && members <= blocks;
    p.cost = p.byMembers ? members : blocks;
    return p;
}

} // namespace DivisorSearch
