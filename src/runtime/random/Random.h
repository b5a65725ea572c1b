#pragma once
// The language library's pseudo-random generator: the subtractive generator (Knuth) with a
// 56-entry seed array, so a given seed yields the documented sequence on every platform.
#include <cstdint>
#include <span>

namespace sys {

class Random {
 public:
  // Seeded from the monotonic clock (milliseconds), never from the host's entropy.
  Random();
  // The seed's absolute value is used; int.MinValue counts as int.MaxValue.
  explicit Random(int32_t seed);
  virtual ~Random() = default;

  // A value in [0, int.MaxValue).
  virtual int32_t Next();
  // A value in [0, maxValue); 0 when maxValue is 0. A negative maxValue is std::out_of_range.
  virtual int32_t Next(int32_t maxValue);
  // A value in [minValue, maxValue); minValue when they are equal. minValue > maxValue is
  // std::out_of_range.
  virtual int32_t Next(int32_t minValue, int32_t maxValue);
  // A value in [0, 1).
  virtual double NextDouble();
  // Fills the buffer with values 0 to 255.
  virtual void NextBytes(std::span<uint8_t> buffer);

 protected:
  virtual double Sample();

 private:
  int32_t InternalSample();
  double GetSampleForLargeRange();

  int32_t inext_ = 0;
  int32_t inextp_ = 21;
  int32_t seedArray_[56] = {};
};

}  // namespace sys
