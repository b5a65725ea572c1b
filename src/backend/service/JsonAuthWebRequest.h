#pragma once
// A JSON answer of the service in its envelope. An envelope with code 401 empties the id-token
// cache (so the next signed-in operation asks for a fresh token) and is returned like any other.
#include <memory>

#include "backend/core/FirebaseCore.h"
#include "backend/service/JsonWebRequest.h"
#include "backend/service/ResponseResult.h"

namespace FirebaseExt::Service {

template <class T>
class JsonAuthWebRequest : public WebRequestAsyncOperationWaiter<ResponseResult<T>> {
 public:
  explicit JsonAuthWebRequest(std::shared_ptr<engine::WebRequest> request)
      : WebRequestAsyncOperationWaiter<ResponseResult<T>>(std::move(request), &Read) {}

 private:
  static ResponseResult<T> Read(engine::WebRequest& request) {
    auto envelope = ReadJsonAnswer<ResponseResult<T>>(request.text().value_or(""));
    if (envelope.Code == 401) FirebaseCore::SetCurrentIdTokenCache(std::nullopt);
    return envelope;
  }
};

}  // namespace FirebaseExt::Service
