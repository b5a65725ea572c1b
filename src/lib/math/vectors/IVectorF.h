/*
 * Lets float vectors of differing dimensions be combined through one interface, with each new
 * vector handed to the caller as a unique_ptr.
 */
#pragma once
// The float twin of IVectorD.
#include <memory>

#include "lib/math/vectors/IVector.h"

namespace Stagio_Tools::Core {

class IVectorF : public IVector {
 public:
  ~IVectorF() override;
  virtual bool IsInfinity() const = 0;
  virtual bool IsNaN() const = 0;
  virtual float operator[](int32_t index) const = 0;
  virtual float Length() const = 0;
  virtual float SqLength() const = 0;
  virtual std::unique_ptr<IVectorF> Add(const IVectorF* other) const = 0;
  virtual float Dot(const IVectorF* other) const = 0;
  virtual std::unique_ptr<IVectorF> Subtract(const IVectorF* other) const = 0;
  // The argument is the left operand here, the reverse of Subtract.
  virtual std::unique_ptr<IVectorF> SubtractedFrom(const IVectorF& left) const = 0;
};

}  // namespace Stagio_Tools::Core
