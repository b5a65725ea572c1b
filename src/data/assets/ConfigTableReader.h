#pragma once
// Reading of configuration table texts into rows and indexing them, with every fault reported by
// the table's name: a text that is empty or not a JSON list gives no rows (and is noted as
// unreadable, see UnreadableTables), a row that does not fit its record is skipped, and a key
// already present keeps the first row.
#include <functional>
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

void ReportTable(std::string_view table, std::string_view problem);

// While one lives, the tables whose text is present but is not a list of rows (empty, not JSON,
// not a list) are collected here: the start-up load treats such a table as a missing one rather
// than run on an empty table. Watches nest; the innermost one collects.
class UnreadableTables {
 public:
  UnreadableTables();
  ~UnreadableTables();
  UnreadableTables(const UnreadableTables&) = delete;
  UnreadableTables& operator=(const UnreadableTables&) = delete;
  const std::vector<std::string>& Names() const { return names_; }
  // Called by ReadRowElements.
  static void Note(std::string_view table);

 private:
  UnreadableTables* outer_ = nullptr;
  std::vector<std::string> names_;
};

// The table text's elements in file order, each handed to `addRow` (which throws when the element
// does not fit its record); every fault is reported as ReadRows describes. Kept apart from the
// row type so that the parse and the reports are compiled once.
void ReadRowElements(std::string_view table, std::string_view text,
                     const std::function<void(const sys::Json& element)>& addRow);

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
  ReadRowElements(table, text, [&rows](const sys::Json& element) {
    auto row = std::make_shared<T>();
    sys::FromJson(element, *row);
    rows.push_back(std::move(row));
  });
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
