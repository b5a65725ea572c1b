#pragma once
// The remote description of the running A/B tests (remote parameter "ABTest").
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct ABTestScheme {
  std::shared_ptr<std::vector<std::string>> scheme;
  // Candidates per application version, used instead of `scheme` for that version.
  std::shared_ptr<std::map<std::string, std::vector<std::string>>> specified;
  SYS_JSON_FIELDS(ABTestScheme, scheme, specified)
  SYS_JSON_HOOKS(ABTestScheme)
};

struct ABTestInfo {
  std::string name;
  std::string appVer;  // lowest application version that takes part
  bool isOnlyNew = false;
  std::string final;  // when not empty, the scheme every participant gets
  std::shared_ptr<ABTestScheme> schemes;
  // Alternative candidates: every value whose key is the test name.
  std::shared_ptr<std::vector<std::map<std::string, std::string>>> data;
  SYS_JSON_FIELDS(ABTestInfo, name, appVer, isOnlyNew, final, schemes, data)
  SYS_JSON_HOOKS(ABTestInfo)
};

struct ABTestModel {
  int32_t maxABSize = 0;
  std::shared_ptr<std::vector<ABTestInfo>> abList;
  SYS_JSON_FIELDS(ABTestModel, maxABSize, abList)
  SYS_JSON_HOOKS(ABTestModel)
};

}  // namespace Marovia
