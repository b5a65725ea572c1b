#include "backend/service/ValueText.h"

#include "runtime/json/JsonConvert.h"
#include "runtime/text/Strings.h"

namespace FirebaseExt::Service {

void RequireMember(const sys::Json& in, std::string_view name) {
  if (!in.is_object()) return;  // the reader itself reports a value of the wrong kind
  for (auto it = in.begin(); it != in.end(); ++it) {
    if (sys::EqualsIgnoreCase(it.key(), name)) return;
  }
  throw sys::JsonError("Required property '" + std::string(name) + "' not found in JSON.");
}

}  // namespace FirebaseExt::Service
