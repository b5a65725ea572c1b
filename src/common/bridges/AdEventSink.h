#pragma once
// Where advert events go: the advert listener a bridge holds, and the reading of an event payload
// (identifier = event name, value = the advert as JSON). Shared by the receivers that accept
// advert events; events may arrive on a library thread, so the listener is kept under a lock.
#include <memory>
#include <mutex>
#include <string_view>

#include "common/bridges/AdRecords.h"

namespace Brisel {

class AdEventSink {
 public:
  void SetListener(std::shared_ptr<Pexo::AdListener> listener);
  std::shared_ptr<Pexo::AdListener> Listener() const;

  // Dropped without a listener; a malformed payload or advert is logged and dropped; an unknown
  // event name is ignored.
  void Dispatch(std::string_view payloadText, const char* bridgeName) const;

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<Pexo::AdListener> listener_;
};

}  // namespace Brisel
