#pragma once
// Helpers of the web-request layer: the current time stamp, Base64url decoding, file reading,
// requests whose body is a multipart form, and the media type of a file extension.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {
class WebRequest;
}

namespace FirebaseExt::Service {

class MultipartFormData;

class Extensions {
 public:
  // Milliseconds since 1970-01-01T00:00:00Z of the clock's now, truncated.
  static int64_t Timestamp();
  // "_" to "/", "-" to "+", padded to a multiple of 4, then standard Base64; sys::FormatError for
  // a length of 4n+1 or a character outside the alphabet.
  static std::vector<uint8_t> DecodeBase64Url(std::string_view text);
  // The whole file. The read is done at once on the calling thread (the files are small saves and
  // pictures), so the task has ended when it is returned; it fails with std::runtime_error naming
  // the path when the file cannot be read.
  static engine::Task<std::optional<std::vector<uint8_t>>> ReadAllBytesAsync(const std::string& path);

  // A bare request to the service with the client's certificate-authority setting.
  static std::shared_ptr<engine::WebRequest> NewWebRequest(const std::string& url, const std::string& method);
  // A request with the method and URL, an in-memory download handler, the form's body as raw
  // upload when it is not empty, and "Content-Type" set to the form's content type.
  static std::shared_ptr<engine::WebRequest> CreateWebRequest(const MultipartFormData& form, const std::string& url,
                                                              const std::string& method);
  static std::shared_ptr<engine::WebRequest> CreatePostWebRequest(const MultipartFormData& form, const std::string& url);
  static std::shared_ptr<engine::WebRequest> CreatePutWebRequest(const MultipartFormData& form, const std::string& url);

  // The media type of an extension with its leading "." (exact letter case);
  // "application/octet-stream" for anything else, absent included.
  static std::string GetMineTypeFromFileExtension(const std::optional<std::string>& extension);
  // The table's keys, in code-point order.
  static size_t MediaTypeKeyCount();
  static std::string MediaTypeKeyAt(size_t index);
};

}  // namespace FirebaseExt::Service
