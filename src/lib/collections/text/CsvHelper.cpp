#include "lib/collections/text/CsvHelper.h"

namespace Stagio_Tools::Text {

void CsvHelper::AddCsvValue(std::string& builder, const std::string& value) {
  // A line break inside an unenclosed value would split the record for any reader, and a doubled
  // quote in one reads back as the start of an enclosed value.
  bool enclose = value.find_first_of(",\"\r\n") != std::string::npos;
  if (enclose) builder += '"';
  for (char c : value) {
    builder += c;
    if (c == '"') builder += '"';
  }
  if (enclose) builder += '"';
}

std::string CsvHelper::GetCsvValue(const std::string& value) {
  std::string builder;
  AddCsvValue(builder, value);
  return builder;
}

}  // namespace Stagio_Tools::Text
