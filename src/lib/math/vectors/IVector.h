#pragma once
#include <cstdint>

namespace Stagio_Tools::Core {

// What every vector of the library answers, double or float.
class IVector {
 public:
  virtual ~IVector();
  virtual int32_t Dimension() const = 0;
  virtual bool IsNormalized() const = 0;
  virtual bool IsZero() const = 0;
};

}  // namespace Stagio_Tools::Core
