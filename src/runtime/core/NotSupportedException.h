#pragma once
// A programmer error: the operation is not supported in the object's state.
#include <stdexcept>

namespace sys {

class NotSupportedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace sys
