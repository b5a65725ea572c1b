#include "engine/routine/AsyncOperation.h"

#include <utility>

namespace engine {

void AsyncOperation::OnCompleted(Handler handler) {
  if (!handler) return;
  if (done_) {
    handler(*this);
    return;
  }
  handlers_.push_back(std::move(handler));
}

void AsyncOperation::Complete() {
  if (done_) return;
  done_ = true;
  // A handler may add another; it then runs at once, as the operation is done.
  auto handlers = std::move(handlers_);
  handlers_.clear();
  for (auto& h : handlers) h(*this);
}

}  // namespace engine
