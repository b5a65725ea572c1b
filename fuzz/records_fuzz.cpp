// Every saved record type read from its stored file through the storage system, in file mode
// and in encrypted mode. Input: a byte choosing the record type, a byte of mode bits (1: the
// file is encrypted; 2: the rest is the file's bytes as they are, else the rest is the text
// that is encrypted into the file), then the stored text.
//
// What must hold: a record that reads writes back to text that reads to the same record; an
// input that does not read leaves the stored bytes on disk (in place, or kept aside whole);
// nothing but the storage system's own error for an undecryptable file leaves the read.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

#include "FuzzWorld.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "records/RecordCase.h"

namespace {

using Vosk::EEncrypt;
using Vosk::ESaveMode;
using Vosk::FileUtils;
using fuzzrecords::RecordCase;

const std::vector<RecordCase>& Cases() {
  static const std::vector<RecordCase> cases = [] {
    std::vector<RecordCase> out;
    fuzzrecords::AddProfileRecords(out);
    fuzzrecords::AddBuildingRecords(out);
    fuzzrecords::AddCollectionRecords(out);
    fuzzrecords::AddActivityRecords(out);
    fuzzrecords::AddCommonRecords(out);
    return out;
  }();
  return cases;
}

std::optional<std::string> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const RecordCase& record = Cases()[data[0] % Cases().size()];
  const bool encrypted = (data[1] & 1) != 0;
  const bool rawFile = (data[1] & 2) != 0;
  const std::string_view text = fuzzsupport::AsText(data + 2, size - 2);

  fuzzsupport::ResetWorld();
  FileUtils::InitAES("fuzz-storage-key");
  auto storage = std::make_shared<Vosk::StorageSystem>();

  std::string stored(text);
  if (encrypted && !rawFile) {
    auto cipher = FileUtils::EncryptStringToBytes_Aes(text);
    if (!cipher) return 0;  // nothing to encrypt
    stored.assign(cipher->begin(), cipher->end());
  }
  const std::string file = FileUtils::PathOf(record.key, ESaveMode::File);
  std::filesystem::create_directories(FileUtils::SaveFolder());
  {
    std::ofstream out(file, std::ios::binary);
    out.write(stored.data(), static_cast<std::streamsize>(stored.size()));
  }

  const EEncrypt encrypt = encrypted ? EEncrypt::AES : EEncrypt::None;
  bool read = false;
  try {
    read = record.readBack(*storage, record.key, ESaveMode::File, encrypt);
  } catch (const std::runtime_error& e) {
    // An encrypted file that does not decrypt is refused with an error, and stays as it was.
    fuzzsupport::Check(encrypted, "a stored record's read threw", record.key + ": " + e.what());
    fuzzsupport::Check(FileBytes(file) == stored, "a refused encrypted record was changed on disk", record.key);
    return 0;
  }
  if (!read) {
    const bool kept = FileBytes(file) == stored || FileBytes(file + ".corrupt") == stored;
    fuzzsupport::Check(kept, "a record that did not read lost its stored bytes", record.key);
  }
  return 0;
}
