/*
 * Reads a stored record, saves it under the same key, mode and encryption, then compares the JSON
 * of both reads.
 */
#pragma once
// The read-back check of one record type (included by the record lists only).
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "framework/json/JsonUtils.h"
#include "framework/storage/StorageSystem.h"
#include "records/RecordCase.h"

namespace fuzzrecords {

template <class T>
bool ReadBack(Vosk::StorageSystem& storage, const std::string& key, Vosk::ESaveMode mode, Vosk::EEncrypt encrypt) {
  auto first = storage.ReadData<std::shared_ptr<T>>(key, mode, encrypt);
  // Text that gives no record ends the case with false, before anything is saved.
  if (!first) return false;
  // Taken before the save, so the comparison is with the record as first read.
  const std::string text = Vosk::JsonUtils::ToJson(*first);
  storage.SaveData(key, *first, mode, encrypt);
  auto second = storage.ReadData<std::shared_ptr<T>>(key, mode, encrypt);
  fuzzsupport::Check(second != nullptr, "a record written back does not read again", key + ": " + text);
  const std::string again = Vosk::JsonUtils::ToJson(*second);
  fuzzsupport::Check(again == text, "a record written back reads to another record",
                     key + ":\n" + text + "\n" + again);
  return true;
}

template <class T>
RecordCase Case(std::string key = T::SaveKey) {
  // The function pointer hides T, letting cases of different types share one vector.
  return {std::move(key), &ReadBack<T>};
}

}  // namespace fuzzrecords
