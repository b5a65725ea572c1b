#pragma once
// Comma-separated text: a header line of the column names, then one line per record; every value,
// the last of a line included, is followed by a comma. A value holding a comma or a line break is
// enclosed in quotes; quotes inside a value are doubled.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Text {

class CsvHelper {
 public:
  // A missing value (nullopt) is an empty field.
  template <class T>
  using ColumnDefinition = std::pair<std::string, std::function<std::optional<std::string>(const T&)>>;

  template <class T>
  static std::string ToCsv(const std::vector<T>* items, const std::vector<ColumnDefinition<T>>* columnDefinitions) {
    if (!items) throw sys::ArgumentNullException("items");
    if (!columnDefinitions) throw sys::ArgumentNullException("columnDefinitions");
    std::string builder;
    if (columnDefinitions->empty()) return builder;
    for (const auto& column : *columnDefinitions) {
      AddCsvValue(builder, column.first);
      builder += ',';
    }
    builder += '\n';
    for (const T& item : *items) {
      for (const auto& column : *columnDefinitions) {
        std::optional<std::string> value = column.second(item);
        if (value) AddCsvValue(builder, *value);
        builder += ',';
      }
      builder += '\n';
    }
    return builder;
  }

  static void AddCsvValue(std::string& builder, const std::string& value);
  static std::string GetCsvValue(const std::string& value);
};

}  // namespace Stagio_Tools::Text
