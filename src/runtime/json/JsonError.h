#pragma once
// The one error the record reads raise (the JSON type itself: JsonFwd.h).
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/json/JsonFwd.h"

namespace sys {

// Malformed text, or a value that does not fit the member it is read into. The path names the
// member ("Items[2].Name", "Dic['5']").
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(std::string reason, std::string path = {});
  JsonError(const JsonError&) = default;
  JsonError(JsonError&&) = default;
  JsonError& operator=(const JsonError&) = default;
  JsonError& operator=(JsonError&&) = default;
  ~JsonError() override;

  const std::string& Reason() const { return reason_; }
  const std::string& Path() const { return path_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // Used while the error travels out of nested reads.
  void PrependMember(std::string_view name);
  void PrependIndex(std::size_t index);
  void PrependKey(std::string_view key);

 private:
  void Rebuild();
  std::string reason_;
  std::string path_;
  std::string message_;
};

// The serializer's name of a JSON value's kind ("number", "string", "object", ...).
std::string JsonKindName(const Json& value);

}  // namespace sys
