#pragma once

namespace Stagio_Tools::Core {

// An object that object pools reset when it is put back, so it serves again as if new.
class IReusable {
 public:
  virtual ~IReusable() = default;
  virtual void Reuse() = 0;
};

}  // namespace Stagio_Tools::Core
