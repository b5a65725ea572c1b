#include "backend/service/TextWebRequestAsyncOperationWaiter.h"
#include "backend/service/TextureWebRequestAsyncOperationWaiter.h"

namespace FirebaseExt::Service {

TextWebRequestAsyncOperationWaiter::TextWebRequestAsyncOperationWaiter(std::shared_ptr<engine::WebRequest> request)
    : WebRequestAsyncOperationWaiter(std::move(request), &Read) {}
TextWebRequestAsyncOperationWaiter::~TextWebRequestAsyncOperationWaiter() = default;
std::string TextWebRequestAsyncOperationWaiter::Read(engine::WebRequest& request) { return request.text().value_or(""); }

TextureWebRequestAsyncOperationWaiter::TextureWebRequestAsyncOperationWaiter(std::shared_ptr<engine::WebRequest> request)
    : WebRequestAsyncOperationWaiter(std::move(request), &Read) {}
TextureWebRequestAsyncOperationWaiter::~TextureWebRequestAsyncOperationWaiter() = default;
std::shared_ptr<engine::Texture2D> TextureWebRequestAsyncOperationWaiter::Read(engine::WebRequest& request) {
  return request.texture();
}

}  // namespace FirebaseExt::Service
