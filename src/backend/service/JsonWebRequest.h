#pragma once
// The downloaded text read as JSON into a T; text that reads as nothing (empty, "null") raises
// JsonException "Json string is bad. " + the text, which the waiter turns into NetworkException.
#include <memory>
#include <string>

#include "backend/core/FirebaseExceptions.h"
#include "backend/service/WebRequestAsyncOperationWaiter.h"
#include "runtime/json/JsonConvert.h"

namespace FirebaseExt::Service {

// The JSON text read into a T; JsonException when it reads as nothing, the reader's error when
// it is malformed or of the wrong shape.
template <class T>
T ReadJsonAnswer(const std::string& text) {
  sys::Json parsed;
  // Text of blanks only reads as nothing, like empty text.
  if (text.find_first_not_of(" \t\r\n") != std::string::npos) parsed = sys::ParseJson(text);
  if (parsed.is_null()) throw JsonException("Json string is bad. " + text);
  return sys::FromJson<T>(parsed);
}

template <class T>
class JsonWebRequest : public WebRequestAsyncOperationWaiter<T> {
 public:
  explicit JsonWebRequest(std::shared_ptr<engine::WebRequest> request)
      : WebRequestAsyncOperationWaiter<T>(std::move(request), &Read) {}

 private:
  static T Read(engine::WebRequest& request) { return ReadJsonAnswer<T>(request.text().value_or("")); }
};

}  // namespace FirebaseExt::Service
