/*
 * Produces a repeatable sequence from a 32-bit seed. The constructor fills and mixes a state
 * table, and InternalSample steps two indices around it, storing each difference back as new
 * state. The public draws are built on that sample and share the state, so the order and kind of
 * earlier calls decide what a later one returns.
 */
#include "runtime/random/Random.h"

#include <limits>
#include <stdexcept>

#include "runtime/core/Clock.h"

namespace sys {
namespace {

constexpr int32_t MBIG = std::numeric_limits<int32_t>::max();
constexpr int32_t MSEED = 161803398;

// 32-bit arithmetic that wraps as the generator's unchecked integer maths does.
int32_t WrapSub(int32_t a, int32_t b) {
  // Subtracted as unsigned, since signed overflow is undefined.
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t ClockSeed() {
  // The tick count in milliseconds, wrapped to 32 bits.
  int64_t ms = Clock::MonotonicTicks() / 10'000;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ms)));
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(int32_t seed) {
  // Seeds 5 and -5 give the same sequence. The minimum is replaced because it cannot be negated.
  int32_t subtraction = (seed == std::numeric_limits<int32_t>::min()) ? MBIG : (seed < 0 ? -seed : seed);
  int32_t mj = MSEED - subtraction;
  seedArray_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each of the slots 1 to 54
    // once. Slot 0 stays unused.
    int ii = (21 * i) % 55;
    seedArray_[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapAdd(mk, MBIG);
    mj = seedArray_[ii];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
      if (seedArray_[i] < 0) seedArray_[i] = WrapAdd(seedArray_[i], MBIG);
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t Random::InternalSample() {
  int32_t locINext = inext_;
  int32_t locINextp = inextp_;
  if (++locINext >= 56) locINext = 1;
  if (++locINextp >= 56) locINextp = 1;
  int32_t retVal = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
  // Keeps results below MBIG, so that Sample stays below 1.
  if (retVal == MBIG) retVal--;
  if (retVal < 0) retVal = WrapAdd(retVal, MBIG);
  seedArray_[locINext] = retVal;
  inext_ = locINext;
  inextp_ = locINextp;
  return retVal;
}

double Random::Sample() { return InternalSample() * (1.0 / MBIG); }

double Random::GetSampleForLargeRange() {
  // One sample is not enough for ranges wider than int.MaxValue: a second one picks the sign.
  int32_t result = InternalSample();
  bool negative = InternalSample() % 2 == 0;
  if (negative) result = -result;
  // The signed result lies within MBIG - 1 of zero. Shifting gives 0 to 2 * MBIG - 2, and the
  // divisor is one larger, so the quotient stays below 1.
  double d = result;
  d += (MBIG - 1);
  d /= 2.0 * static_cast<uint32_t>(MBIG) - 1;
  return d;
}

int32_t Random::Next() { return InternalSample(); }

int32_t Random::Next(int32_t maxValue) {
  if (maxValue < 0) throw std::out_of_range("'maxValue' must be greater than zero.");
  return static_cast<int32_t>(Sample() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
  if (minValue > maxValue) throw std::out_of_range("'minValue' cannot be greater than maxValue.");
  int64_t range = static_cast<int64_t>(maxValue) - minValue;
  // Ranges up to MBIG take one sample, wider ones two. For -2000000000 to 2000000000 the range is
  // 4000000000, so the offset needs 64 bits until minValue is added.
  if (range <= static_cast<int64_t>(MBIG)) {
    return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
  }
  return static_cast<int32_t>(static_cast<int64_t>(GetSampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() { return Sample(); }

void Random::NextBytes(std::span<uint8_t> buffer) {
  for (auto& b : buffer) b = static_cast<uint8_t>(InternalSample() % 256);
}

}  // namespace sys
