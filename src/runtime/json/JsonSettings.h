#pragma once
// Settings files: hand-edited records (JsonFields.h) read so that one mistake loses nothing else.
// Each listed member is read on its own, with the conventions of JsonConvert.h (exact name first,
// then ignoring ASCII case; unknown members skipped): a member that does not fit keeps the value
// it had (its default) whole, never half-read, and is reported with its path ("packs[1].name");
// the other members are read. A text that is not a JSON object leaves every member as it was.
//
//   StartupSettings s;
//   sys::SettingsReport report = sys::ReadSettings(text, s);
//   if (!report.Ok()) log(report.Describe());
//
// A file whose members only make sense together treats any bad member as a bad file: it reads
// into a scratch record and keeps the defaults unless the report is clean.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/json/JsonConvert.h"

namespace sys {

struct SettingsReport {
  // False when the text is not a JSON object: nothing was read.
  bool object = true;
  // The members that kept their values, each error naming the member's path.
  std::vector<JsonError> badMembers;

  bool Ok() const { return object && badMembers.empty(); }
  // Empty when Ok; "not a JSON object"; or each bad member's message, joined by "; ".
  std::string Describe() const;
  // Reports a member that reads but breaks a rule of its file (a negative duration).
  void AddBadMember(std::string reason, std::string path);
};

namespace json_detail {

// The member of `in` a field reads: exact name first, then ignoring ASCII case (as ReadRecord).
const Json* FindSettingsMember(const Json& in, std::string_view name);

}  // namespace json_detail

template <class T>
void ReadSettingsFields(const Json& in, T& settings, SettingsReport& report) {
  static_assert(std::is_same_v<typename T::SysJsonSelf, T>, "a settings record needs a field list of its own");
  constexpr auto fields = T::SysJsonFields();
  json_detail::ForEachField(fields, [&](const auto& field) {
    const Json* member = json_detail::FindSettingsMember(in, field.name);
    if (member == nullptr) return;
    try {
      if constexpr (requires { field.set; }) {
        auto value = std::invoke(field.get, std::as_const(settings));
        json_detail::Read(*member, value);
        std::invoke(field.set, settings, std::move(value));
      } else if constexpr (std::remove_cvref_t<decltype(field)>::mode == JsonMode::ReadWrite) {
        // Read into a copy, so a member that fails halfway keeps its value whole.
        auto value = settings.*(field.ptr);
        json_detail::Read(*member, value);
        settings.*(field.ptr) = std::move(value);
      }
    } catch (JsonError& e) {
      e.PrependMember(field.name);
      report.badMembers.push_back(std::move(e));
    }
  });
}

// Reads a settings text into `settings` (holding its defaults); see the top of this file.
template <class T>
SettingsReport ReadSettings(std::string_view text, T& settings) {
  SettingsReport report;
  const Json root = TryParseJson(text);
  if (root.is_discarded() || !root.is_object()) {
    report.object = false;
    return report;
  }
  ReadSettingsFields(root, settings, report);
  return report;
}

}  // namespace sys
