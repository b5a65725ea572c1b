#pragma once
// Sets a flag when the routine or task frame holding it is freed.

namespace enginetest {

struct FrameSentinel {
  bool* freed;
  ~FrameSentinel() { *freed = true; }
};

}  // namespace enginetest
