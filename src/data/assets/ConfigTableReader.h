#pragma once
// Reading of configuration table texts into rows and indexing them, with every fault reported by
// the table's name: a text that is empty or not a JSON list gives no rows, a row that does not fit
// its record is skipped, and a key already present keeps the first row.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia::config {

inline void ReportTable(std::string_view table, std::string_view problem) {
  std::string line = "Config table \"";
  line.append(table).append("\": ").append(problem);
  engine::Debug::LogError(line);
}

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_convertible_v<const K&, std::string_view>) {
    return std::string(std::string_view(key));
  } else if constexpr (std::is_enum_v<K>) {
    if constexpr (sys::HasEnumNames<K>) {
      return sys::EnumToString(key) + " (" + std::to_string(static_cast<std::underlying_type_t<K>>(key)) + ")";
    } else {
      return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    }
  } else {
    return std::to_string(key);
  }
}

// The rows of a table text, in file order.
template <class T>
std::vector<std::shared_ptr<T>> ReadRows(std::string_view table, std::string_view text) {
  std::vector<std::shared_ptr<T>> rows;
  if (text.empty()) {
    ReportTable(table, "the text is empty; the table has no rows");
    return rows;
  }
  sys::Json json;
  try {
    json = sys::ParseJson(text);
  } catch (const std::exception& e) {
    ReportTable(table, std::string("not valid JSON (") + e.what() + "); the table has no rows");
    return rows;
  }
  if (!json.is_array()) {
    ReportTable(table, "not a JSON list of rows; the table has no rows");
    return rows;
  }
  rows.reserve(json.size());
  for (std::size_t i = 0; i < json.size(); ++i) {
    const sys::Json& element = json[i];
    if (!element.is_object()) {
      ReportTable(table, "row " + std::to_string(i) + " is not an object; it is skipped");
      continue;
    }
    auto row = std::make_shared<T>();
    try {
      sys::FromJson(element, *row);
    } catch (const std::exception& e) {
      ReportTable(table, "row " + std::to_string(i) + " does not fit its record (" + e.what() + "); it is skipped");
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// An adding insert: a key already present keeps its first value and is reported.
template <class K, class V, class KK, class VV>
bool AddUnique(sys::Dictionary<K, V>& dic, const KK& key, VV&& value, std::string_view table,
               std::string_view container) {
  if (dic.TryAdd(key, std::forward<VV>(value))) return true;
  std::string problem = "duplicate key ";
  problem.append(KeyText(static_cast<const K&>(key))).append(" in ").append(container).append("; the later row is skipped");
  ReportTable(table, problem);
  return false;
}

// The list of a group key, created on its first row.
template <class K, class V>
V& GroupOf(sys::Dictionary<K, V>& dic, const K& key) {
  return dic[key];
}

}  // namespace Marovia::config
