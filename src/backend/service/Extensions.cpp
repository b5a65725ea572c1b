#include "backend/service/Extensions.h"

#include <stdexcept>

#include "backend/core/FirebaseSettings.h"
#include "backend/service/MultipartFormData.h"
#include "engine/files/FileSystem.h"
#include "engine/routine/TaskSource.h"
#include "engine/web/WebRequest.h"
#include "runtime/core/Clock.h"
#include "runtime/text/Base64.h"
#include "runtime/text/FormatError.h"

namespace FirebaseExt::Service {

int64_t Extensions::Timestamp() { return (sys::Clock::UtcNowTicks() - sys::Clock::UnixEpochTicks) / 10000; }

std::vector<uint8_t> Extensions::DecodeBase64Url(std::string_view text) {
  std::string s(text);
  for (char& c : s) {
    if (c == '_') {
      c = '/';
    } else if (c == '-') {
      c = '+';
    }
  }
  if (s.size() % 4 == 2) {
    s += "==";
  } else if (s.size() % 4 == 3) {
    s += "=";
  }
  std::vector<uint8_t> bytes;
  // The standard decoder skips blanks; Base64url text has none.
  const bool blanks = s.find_first_of(" \t\r\n") != std::string::npos;
  if (s.size() % 4 != 0 || blanks || !sys::Base64Decode(s, bytes)) {
    throw sys::FormatError("The input is not a valid Base-64 string.");
  }
  return bytes;
}

engine::Task<std::optional<std::vector<uint8_t>>> Extensions::ReadAllBytesAsync(const std::string& path) {
  engine::TaskSource<std::optional<std::vector<uint8_t>>> source;
  auto bytes = engine::FileSystem::ReadAllBytes(path);
  if (bytes) {
    source.SetResult(std::move(bytes));
  } else {
    source.SetException(std::make_exception_ptr(
        std::runtime_error("Could not read the file '" + path + "': " + engine::FileSystem::LastError())));
  }
  return source.task();
}

std::shared_ptr<engine::WebRequest> Extensions::NewWebRequest(const std::string& url, const std::string& method) {
  auto request = engine::WebRequest::Create(url, method);
  const std::string& ca = FirebaseSettings::Current().caFile;
  if (!ca.empty()) request->SetCaFile(ca);
  return request;
}

std::shared_ptr<engine::WebRequest> Extensions::CreateWebRequest(const MultipartFormData& form, const std::string& url,
                                                                 const std::string& method) {
  auto request = NewWebRequest(url, method);
  request->SetDownloadBuffer();
  std::vector<uint8_t> body = form.Data();
  if (!body.empty()) request->SetUploadData(std::move(body));
  request->SetRequestHeader("Content-Type", form.ContentType());
  return request;
}

std::shared_ptr<engine::WebRequest> Extensions::CreatePostWebRequest(const MultipartFormData& form, const std::string& url) {
  return CreateWebRequest(form, url, "POST");
}

std::shared_ptr<engine::WebRequest> Extensions::CreatePutWebRequest(const MultipartFormData& form, const std::string& url) {
  return CreateWebRequest(form, url, "PUT");
}

}  // namespace FirebaseExt::Service
