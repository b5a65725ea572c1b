#pragma once
// The picture decoded by the request's picture download handler.
#include <memory>

#include "backend/service/WebRequestAsyncOperationWaiter.h"
#include "engine/web/Texture2D.h"

namespace FirebaseExt::Service {

class TextureWebRequestAsyncOperationWaiter : public WebRequestAsyncOperationWaiter<std::shared_ptr<engine::Texture2D>> {
 public:
  explicit TextureWebRequestAsyncOperationWaiter(std::shared_ptr<engine::WebRequest> request);
  ~TextureWebRequestAsyncOperationWaiter() override;

 private:
  static std::shared_ptr<engine::Texture2D> Read(engine::WebRequest& request);
};

}  // namespace FirebaseExt::Service
