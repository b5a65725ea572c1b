#pragma once
// The one JSON type of the system, declared only: for headers that name `Json` in signatures and
// never touch a value. Sources that read or build values include runtime/json/JsonConvert.h.
#include <nlohmann/json_fwd.hpp>

namespace sys {

// Objects keep their members in insertion order, so records write in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace sys
