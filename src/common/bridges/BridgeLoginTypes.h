#pragma once
// The user-properties map of the login bridge, read from JSON.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonError.h"

namespace Brisel::Login {

// Values: std::shared_ptr<PropertyMap>, std::shared_ptr<PropertyList>, int64_t, double,
// std::string, bool, or empty for null.
using PropertyMap = sys::Dictionary<std::string, std::any>;
using PropertyList = std::vector<std::any>;

// Null for a null text, malformed JSON or JSON that is not an object.
std::shared_ptr<PropertyMap> ReadPropertyMap(const std::optional<std::string>& text);

}  // namespace Brisel::Login
