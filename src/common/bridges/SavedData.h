#pragma once
// One cloud-saved record of the account library: its id and last update, and the files it holds
// (file name -> where its content is).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Brisel::Login {

struct SavedDataMeta {
  std::string Id;
  int64_t LastUpdated = 0;
  SYS_JSON_FIELDS(SavedDataMeta, Id, LastUpdated)
  SYS_JSON_HOOKS(SavedDataMeta)
};

struct SavedData {
  SavedDataMeta Meta;
  std::vector<std::string> extraKeys;
  std::vector<std::string> extraValues;

  // Built on first read from the positions present in both arrays; a later equal key wins.
  const sys::Dictionary<std::string, std::string>& Files() const;

  SYS_JSON_FIELDS(SavedData, Meta, extraKeys, extraValues)
  SYS_JSON_HOOKS(SavedData)

 private:
  mutable std::optional<sys::Dictionary<std::string, std::string>> files_;
};

}  // namespace Brisel::Login
