/*
 * Turns a table's text into row elements and hands them one by one to the caller's callback,
 * logging each fault under the table's name. A fault in the whole text is also noted with the
 * innermost living UnreadableTables, while a bad row is only logged and skipped. An empty list is
 * readable, so it is not noted.
 */
#include "data/assets/ConfigTableReader.h"

#include <algorithm>
#include <new>

#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia::config {

void ReportTable(std::string_view table, std::string_view problem) {
  std::string line = "Config table \"";
  line.append(table).append("\": ").append(problem);
  engine::Debug::LogError(line);
}

namespace {

struct CurrentWatch {
  UnreadableTables* watch = nullptr;
};

// Shared slot for the innermost watch, null while none lives.
UnreadableTables*& Current() { return sys::Singleton<CurrentWatch>::I().watch; }

}  // namespace

// The previous watch is saved before the slot is overwritten. Watches must therefore end in
// reverse order of creation, or the slot would point to a destroyed one.
UnreadableTables::UnreadableTables() : outer_(Current()) { Current() = this; }
UnreadableTables::~UnreadableTables() { Current() = outer_; }

void UnreadableTables::Note(std::string_view table) {
  UnreadableTables* watch = Current();
  if (!watch) return;
  // A table read twice is listed once.
  if (std::find(watch->names_.begin(), watch->names_.end(), table) == watch->names_.end())
    watch->names_.emplace_back(table);
}

void ReadRowElements(std::string_view table, std::string_view text,
                     const std::function<void(const sys::Json& element)>& addRow) {
  if (text.empty()) {
    ReportTable(table, "the text is empty; the table has no rows");
    UnreadableTables::Note(table);
    return;
  }
  sys::Json json;
  try {
    json = sys::ParseJson(text);
  } catch (const std::exception& e) {
    ReportTable(table, std::string("not valid JSON (") + e.what() + "); the table has no rows");
    UnreadableTables::Note(table);
    return;
  }
  if (!json.is_array()) {
    ReportTable(table, "not a JSON list of rows; the table has no rows");
    UnreadableTables::Note(table);
    return;
  }
  for (std::size_t i = 0; i < json.size(); ++i) {
    const sys::Json& element = json[i];
    if (!element.is_object()) {
      ReportTable(table, "row " + std::to_string(i) + " is not an object; it is skipped");
      continue;
    }
    try {
      addRow(element);
    } catch (const std::bad_alloc&) {
      // bad_alloc is itself a std::exception, so it is caught first; otherwise running out of
      // memory would pass for a bad row.
      throw;
    } catch (const std::exception& e) {
      ReportTable(table, "row " + std::to_string(i) + " does not fit its record (" + e.what() + "); it is skipped");
    }
  }
}

}  // namespace Marovia::config
