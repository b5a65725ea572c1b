#pragma once
// The saved record types, each with the key it is stored under and its read-back check, split
// over a few sources so that no one source instantiates every record's JSON code.
#include <string>
#include <vector>

#include "framework/settings/VoskSettings.h"

namespace Vosk {
class StorageSystem;
}

namespace fuzzrecords {

// Reads the record stored under the key through the storage system; when one reads, writes it
// back and checks that it reads again to the same record. Returns whether a record was read.
using ReadBackFn = bool (*)(Vosk::StorageSystem& storage, const std::string& key, Vosk::ESaveMode mode,
                            Vosk::EEncrypt encrypt);

struct RecordCase {
  std::string key;
  ReadBackFn readBack;
};

void AddProfileRecords(std::vector<RecordCase>& out);
void AddBuildingRecords(std::vector<RecordCase>& out);
void AddCollectionRecords(std::vector<RecordCase>& out);
void AddActivityRecords(std::vector<RecordCase>& out);
void AddCommonRecords(std::vector<RecordCase>& out);

}  // namespace fuzzrecords
