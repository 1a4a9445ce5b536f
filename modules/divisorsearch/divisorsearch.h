#ifndef ARITHMO_DIVISORSEARCH_H
#define ARITHMO_DIVISORSEARCH_H

#include <QtGlobal>

#include <boost/random/mersenne_twister.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

// Whole-number division questions: which second numbers a first number offers, which first
// numbers offer any, and drawing among those. Signed 64-bit throughout; no widgets, so the
// searches are reported to a Monitor.
//
// How the parts meet. The candidates (candidates.cpp) are what a first number offers, found by
// trying each or by factoring. The settings check (check.h, settingscheck.cpp) tells whether a
// first number qualifies, and whether any of a range does, racing number-by-number checks
// against the walk (blockwalk.h), which reaches every qualifying number from the divisors'
// side. The pool (pool.h, pool.cpp) draws among the qualifying numbers of a range by looking at
// it once, number by number or by a walk it keeps checkpoints of; the range memory
// (rangememory.cpp) keeps what pools found for ranges that come back. Each choice between
// these ways goes by the cost model (searchcost.h), which prices every step in nanoseconds.
namespace DivisorSearch
{

// Told how far a search has come (0 to 1); answers whether the user asked to stop it. Searches
// call it every few thousand steps, never per step.
class Monitor
{
public:
    virtual ~Monitor() = default;
    virtual bool stopRequested(double done) = 0;
};

// What searches did, counted as they go and priced by the cost model: how long they took without
// reading a clock, the same on every machine. Searches given one add to it.
struct Effort {
    quint64 factorings = 0; // first numbers factored
    quint64 remainders = 0; // candidates tried one by one
    quint64 blocks = 0;     // blocks walked
    double nanoseconds = 0;

    void factored(quint64 n);
    void tried(quint64 n, quint64 candidates);
    void walked(quint64 count, bool rough);
};

// What a search may be told besides its ranges; the defaults are the program's own. Tests force
// one way of searching with it, and count what the searches did.
struct Tuning {
    // Candidate ranges up to this length are tried one by one, longer ones by factoring n; none
    // leaves the choice to the cost model, by the size of n.
    std::optional<quint64> trialLimit;
    // How many checkpoints a pool keeps on a walked range before it keeps every other one.
    std::size_t checkpointLimit = std::size_t(1) << 12;
    // Searches add what they do to this one, when given it.
    Effort* effort = nullptr;
};

// The square root in double precision, truncated: the bound the candidate search is defined by.
// Monotone, but above 2^53 not always the exact integer root. n >= 0.
qint64 rootBound(qint64 n);

// The second numbers a first number offers, in the order the search finds them: each candidate
// j, ascending, followed by its partner n / j when that lies above the last candidate. Every
// nonzero number divides 0, so for 0 the list is a whole range and is not stored.
class DivisorList
{
public:
    DivisorList() = default;
    // Every nonzero number from `from` to `to`.
    static DivisorList everyNonZero(qint64 from, qint64 to);

    quint64 size() const;
    bool isEmpty() const { return size() == 0; }
    qint64 at(quint64 index) const;
    // All entries; for a range, only sensible when it is short.
    std::vector<qint64> toVector() const;

    void append(qint64 value) { values.push_back(value); }

private:
    std::vector<qint64> values;
    bool isRange = false;
    qint64 rangeFrom = 0;
    qint64 rangeTo = -1;
};

// The candidates of n for the second range lastMin..lastMax: the nonzero j from lastMin up to one
// past the smaller of rootBound(n) and lastMax that divide n, each followed by its partner
// n / j when that is above that last candidate. None for a negative n. Rather than trying every
// candidate, it factors n when the candidates are many, and takes its small primes when they
// are few and small; a stop request ends a search that tries them early, with what it found.
DivisorList findCandidates(qint64 n, qint64 lastMin, qint64 lastMax, Monitor* monitor = nullptr,
                           const Tuning& tuning = {});
// What findCandidates() takes for n, in nanoseconds, as the cost model prices the way it chooses.
double candidatesCost(qint64 n, qint64 lastMin, qint64 lastMax, const Tuning& tuning = {});

// The same list found the plain way, one remainder for every candidate however many there
// are: the reference the fast way is held to.
DivisorList trialCandidates(qint64 n, qint64 lastMin, qint64 lastMax);

// Whether some first number from firstMin to firstMax has a divisor other than itself from
// lastMin up to the smaller of its rootBound and lastMax (zero excluded). The cost does not
// grow with the width of the first range.
bool anyFirstNumberHasDivisor(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                              const Tuning& tuning = {});

// What pools found on looking at their ranges, for the last two ranges looked at in full, so
// that a pool built again for the same ranges (after other settings changed, or the ranges were
// set back) does not look again. It changes no draw: such a pool still reports itself
// unprepared, and takes what was found when it would look. It must outlive the pools given it.
class PoolMemory
{
public:
    // What a memory keeps: the most recent ranges, at most `ranges` of them and `bytes` in all,
    // though always the latest. By default the last two, at up to 8 MB each; a fuzzer that comes
    // back to thousands of ranges keeps more of them.
    struct Limits {
        std::size_t ranges = 2;
        std::size_t bytes = std::size_t(-1);
    };

    PoolMemory();
    explicit PoolMemory(Limits limits);
    ~PoolMemory();
    PoolMemory(const PoolMemory&) = delete;
    PoolMemory& operator=(const PoolMemory&) = delete;

private:
    friend class FirstNumberPool;
    struct Entry;
    Limits limits;
    std::vector<Entry> entries; // the most recent first
};

// Draws first numbers uniformly among those of a range whose candidate list is not empty:
// what drawing and redrawing would give, for ranges where qualifying numbers are too rare to
// be found by redrawing.
class FirstNumberPool
{
public:
    FirstNumberPool(qint64 firstMin, qint64 firstMax, qint64 lastMin, qint64 lastMax,
                    PoolMemory* memory = nullptr, const Tuning& tuning = {});
    ~FirstNumberPool();
    FirstNumberPool(const FirstNumberPool&) = delete;
    FirstNumberPool& operator=(const FirstNumberPool&) = delete;

    // Looks at the whole range on first use, which may take a while; a stop request then
    // settles for the part looked at so far, provided it holds a qualifying number, and that
    // draw only. The range must hold a qualifying number.
    qint64 draw(boost::random::mt19937& engine, Monitor* monitor);

    // Whether the range has been looked at, so that draws cost little.
    bool isPrepared() const;
    // Whether n, from the first range, has a candidate, when the memory knows it without
    // factoring: for a range it remembers with its qualifying numbers listed. Nothing otherwise.
    // It prepares nothing, so draws go on as they would.
    std::optional<bool> rememberedQualifies(qint64 n) const;
    // Roughly what looking at the range takes, in nanoseconds, by the cheaper of its two ways:
    // drawing from the pool pays off once redrawing has missed for about this long. Estimated
    // once per pool.
    double preparationCost() const;

private:
    friend class PoolMemory;
    struct Found;
    struct State;
    std::unique_ptr<State> state;
};

} // namespace DivisorSearch

#endif
