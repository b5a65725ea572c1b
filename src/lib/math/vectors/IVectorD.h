#pragma once
// A vector of double components behind an interface, so vectors of different dimensions and kinds
// mix: reading past the last component gives 0, and Add and Subtract give a new vector of the
// larger dimension and of the kind of the operand that has it. Results are owned by the caller.
#include <memory>

#include "lib/math/vectors/IVector.h"

namespace Stagio_Tools::Core {

class IVectorD : public IVector {
 public:
  ~IVectorD() override;
  virtual bool IsInfinity() const = 0;
  virtual bool IsNaN() const = 0;
  // A negative index raises ArgumentOutOfRangeException ("index"); past the end reads 0.
  virtual double operator[](int32_t index) const = 0;
  virtual double Length() const = 0;
  virtual double SqLength() const = 0;
  // A null other raises ArgumentNullException ("other").
  virtual std::unique_ptr<IVectorD> Add(const IVectorD* other) const = 0;
  virtual double Dot(const IVectorD* other) const = 0;
  virtual std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const = 0;
  // left - this, as a vector of this one's kind and dimension (left reads 0 past its end): how a
  // shorter vector subtracts a longer one.
  virtual std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const = 0;
};

}  // namespace Stagio_Tools::Core
