#pragma once
// The downloaded text of a request (empty when there is none).
#include <memory>
#include <string>

#include "backend/service/WebRequestAsyncOperationWaiter.h"

namespace FirebaseExt::Service {

class TextWebRequestAsyncOperationWaiter : public WebRequestAsyncOperationWaiter<std::string> {
 public:
  explicit TextWebRequestAsyncOperationWaiter(std::shared_ptr<engine::WebRequest> request);
  ~TextWebRequestAsyncOperationWaiter() override;

 private:
  static std::string Read(engine::WebRequest& request);
};

}  // namespace FirebaseExt::Service
