#pragma once
// One configuration row case: a small JSON row and the row class that reads it. The parse tests
// (ConfigRowParseTest.cpp) run over the cases that ConfigRowCases*.cpp instantiate.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace configrows {

struct RowCase {
  std::string name;
  std::string json;    // every field, in declaration order, enumerations as numbers
  std::string byName;  // the same row with enumerations given by name; empty: the row has none
  std::function<sys::Json(const sys::Json&)> read;  // reads a row and writes it back
  std::function<sys::Json()> defaults;              // a default row, written
};

template <class T>
RowCase Row(std::string name, std::string json, std::string byName = {}) {
  return RowCase{std::move(name), std::move(json), std::move(byName),
                 [](const sys::Json& in) { return sys::ToJson(sys::FromJson<T>(in)); },
                 [] { return sys::ToJson(T{}); }};
}

inline std::string CaseName(const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; }

// A failing case names its row instead of printing the case's bytes.
inline void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

// The cases that give their enumerations by name as well.
inline std::vector<RowCase> WithEnumerations(const std::vector<RowCase>& cases) {
  std::vector<RowCase> out;
  for (const RowCase& c : cases)
    if (!c.byName.empty()) out.push_back(c);
  return out;
}

}  // namespace configrows

class ConfigRowParseTest : public testsupport::WorldTest, public ::testing::WithParamInterface<configrows::RowCase> {};
// Over the rows with an enumeration field only.
class ConfigRowEnumTest : public ConfigRowParseTest {};
