/*
 * Finds the JSON member a settings field reads and joins the errors collected for a report into
 * one message.
 */
#include "runtime/json/JsonSettings.h"
#include "runtime/json/JsonConvert.h"

namespace sys {

std::string SettingsReport::Describe() const {
  if (!object) return "not a JSON object";
  std::string text;
  for (const JsonError& e : badMembers) {
    if (!text.empty()) text += "; ";
    text += e.what();
  }
  return text;
}

void SettingsReport::AddBadMember(std::string reason, std::string path) {
  badMembers.emplace_back(std::move(reason), std::move(path));
}

namespace json_detail {

const Json* FindSettingsMember(const Json& in, std::string_view name) {
  for (const auto& [key, value] : Members(in)) {
    if (key == name) return &value;
  }
  // A second pass, so an exact match late in the object still wins over an earlier name differing
  // only in case.
  for (const auto& [key, value] : Members(in)) {
    if (EqualsIgnoreAsciiCase(key, name)) return &value;
  }
  return nullptr;
}

}  // namespace json_detail
}  // namespace sys
