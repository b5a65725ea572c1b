#pragma once

namespace Stagio_Tools::Core {

// A test on items: true keeps the item.
template <class T>
class IFilter {
 public:
  virtual ~IFilter() = default;
  virtual bool Filter(const T& item) = 0;
};

}  // namespace Stagio_Tools::Core
