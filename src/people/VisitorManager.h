#pragma once
// The visitor manager singleton, reached through I(). So far it takes the two start-up calls of
// the scene (counted until the visitors exist): the recovery of the saved visitors and the start
// of the visitor cache.
#include <cstdint>

#include "runtime/core/StaticState.h"

namespace Marovia {

class VisitorManager {
 public:
  static VisitorManager& I() { return sys::Singleton<VisitorManager>::I(); }
  virtual ~VisitorManager();

  void RecoverAllVisitor() { ++recoveries; }
  void BeginCreateCacheVisitor() { ++cacheStarts; }

  int32_t recoveries = 0;
  int32_t cacheStarts = 0;
};

}  // namespace Marovia
