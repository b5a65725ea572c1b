/*
 * Builds the text of a JSON error whose path grows from the innermost value outwards, as each
 * enclosing level prepends its own segment while the exception unwinds.
 */
#include "runtime/json/JsonError.h"

#include <nlohmann/json.hpp>

namespace sys {

// The base class is initialised first, so it copies the reason before the move empties it.
JsonError::JsonError(std::string reason, std::string path)
    : std::runtime_error(reason), reason_(std::move(reason)), path_(std::move(path)) {
  Rebuild();
}

JsonError::~JsonError() = default;

void JsonError::Rebuild() { message_ = path_.empty() ? reason_ : reason_ + " Path '" + path_ + "'."; }

void JsonError::PrependMember(std::string_view name) {
  // No dot goes before a bracket: "b", then index 2, then member "a" gives "a[2].b".
  if (path_.empty() || path_.front() == '[') {
    path_ = std::string(name) + path_;
  } else {
    path_ = std::string(name) + "." + path_;
  }
  Rebuild();
}

void JsonError::PrependIndex(std::size_t index) {
  std::string segment = "[" + std::to_string(index) + "]";
  path_ = (path_.empty() || path_.front() == '[') ? segment + path_ : segment + "." + path_;
  Rebuild();
}

void JsonError::PrependKey(std::string_view key) {
  std::string segment = "['" + std::string(key) + "']";
  path_ = (path_.empty() || path_.front() == '[') ? segment + path_ : segment + "." + path_;
  Rebuild();
}

std::string JsonKindName(const Json& value) {
  // Must come first, since is_number() is true for floats too.
  if (value.is_number_float()) return "float";
  if (value.is_number()) return "integer";
  return value.type_name();
}

}  // namespace sys
