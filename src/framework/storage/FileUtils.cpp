/*
 * Stores named text records in the preferences or as files in one of two folders, plain or
 * AES-encrypted. The calls that take a record's key check it and reduce the mode to one of three
 * before they touch storage. ReadJson builds on ReadData and moves a damaged record aside, while
 * SaveDataTogether converts like SaveData but stages its files first. The folders and the AES key
 * are shared state, and InitAES must run before encrypted text is saved or read.
 */
#include "framework/storage/FileUtils.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/core/StaticState.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Base64.h"
#include "runtime/text/Formatter.h"

namespace Vosk {

namespace {

struct FileUtilsState {
  // Fixed on first use, from the data folder current then.
  std::string saveFolder = engine::Application::persistentDataPath() + "/SaveData";
  std::string remoteAssetFolder = engine::Application::persistentDataPath() + "/RemoteAsset";
  std::optional<std::vector<uint8_t>> aesKey;
};

FileUtilsState& State() { return sys::Singleton<FileUtilsState>::I(); }

// Every value other than the two file modes, even a number outside the enum, counts as
// Preferences.
ESaveMode Normalised(ESaveMode mode) {
  return (mode == ESaveMode::File || mode == ESaveMode::RemoteAsset) ? mode : ESaveMode::Preferences;
}

void CheckKey(const std::string& key) {
  if (!FileUtils::IsValidKey(key)) throw std::invalid_argument("Invalid storage key '" + key + "': a key is a plain file name");
}

// Throws when InitAES has not run, so an encrypted record is neither written nor read without a
// key.
const std::vector<uint8_t>& RequireKey() {
  auto& key = State().aesKey;
  if (!key || key->empty()) throw ArgumentNullException(FileUtils::AESKeyMissing);
  return *key;
}

// Takes the reason from LastError(), so call it straight after the file operation that failed.
[[noreturn]] void ThrowIO(const std::string& what, const std::string& path) {
  throw StorageIOException(what + " '" + path + "': " + engine::FileSystem::LastError());
}

}  // namespace

const std::string& FileUtils::SaveFolder() { return State().saveFolder; }
const std::string& FileUtils::RemoteAssetFolder() { return State().remoteAssetFolder; }

// A key becomes part of a file path, so separators, a zero byte and ".." are refused: "level.1"
// passes, "a/b" and "a..b" do not. The same rule holds for preference keys, which lets a record
// change its mode without changing its key.
bool FileUtils::IsValidKey(std::string_view key) {
  if (key.empty()) return false;
  if (key.find('/') != std::string_view::npos || key.find('\\') != std::string_view::npos) return false;
  if (key.find('\0') != std::string_view::npos) return false;
  if (key.find("..") != std::string_view::npos) return false;
  return true;
}

// Gives "slot1" the path ".../slot1.json". Preferences falls to the save folder too, so callers
// deal with that mode before they ask for a path.
std::string FileUtils::PathOf(const std::string& key, ESaveMode mode) {
  CheckKey(key);
  const std::string& folder = Normalised(mode) == ESaveMode::RemoteAsset ? RemoteAssetFolder() : SaveFolder();
  return folder + "/" + key + ".json";
}

// Tests presence only: the content is not read, so an empty or damaged record still answers true,
// whatever its encryption.
bool FileUtils::HasKey(const std::string& path, ESaveMode mode, EEncrypt) {
  CheckKey(path);
  mode = Normalised(mode);
  if (mode == ESaveMode::Preferences) return engine::PlayerPrefs::HasKey(path);
  return engine::FileSystem::FileExists(PathOf(path, mode));
}

void FileUtils::SaveData(const std::string& path, std::string_view data, ESaveMode mode, EEncrypt encrypt) {
  CheckKey(path);
  mode = Normalised(mode);
  std::optional<std::vector<uint8_t>> bytes;
  if (encrypt == EEncrypt::AES) {
    bytes = EncryptStringToBytes_Aes(data);
  } else if (encrypt == EEncrypt::None) {
    bytes = std::vector<uint8_t>(data.begin(), data.end());
  } else {
    return;
  }
  // Empty text under AES gives no bytes, so nothing is written and an earlier record stays. Empty
  // plain text does get this far and is stored as an empty record.
  if (!bytes) return;
  if (mode == ESaveMode::Preferences) {
    // Preferences hold strings, so cipher bytes go in as Base64; ReadData decodes them again for
    // AES.
    engine::PlayerPrefs::SetString(path, encrypt == EEncrypt::AES ? sys::Base64Encode(*bytes) : std::string(data));
    return;
  }
  const std::string& folder = mode == ESaveMode::RemoteAsset ? RemoteAssetFolder() : SaveFolder();
  if (!engine::FileSystem::DirectoryExists(folder) && !engine::FileSystem::CreateDirectory(folder))
    ThrowIO("Could not create the folder", folder);
  std::string file = PathOf(path, mode);
  if (!engine::FileSystem::WriteAllBytes(file, *bytes)) ThrowIO("Could not write", file);
}

// Saves in two passes: first every item is converted and its file staged, then the files are
// replaced in order. Returns how many leading items were dealt with. If the third of five items
// cannot be prepared, the first two are still committed, the result is 2 and `error` gives the
// reason.
size_t FileUtils::SaveDataTogether(const std::vector<SaveItem>& items, std::string& error) {
  // At most one member is set. Neither is set for an item with nothing to write, such as empty
  // text under AES, and that item still counts as done.
  struct Prepared {
    int staged = -1;                   // a file of the batch
    std::optional<std::string> value;  // a preference value
  };
  engine::FileWriteBatch batch;
  std::vector<Prepared> prepared;
  prepared.reserve(items.size());
  std::string stopped;
  for (const SaveItem& item : items) {
    try {
      CheckKey(item.path);
      const ESaveMode mode = Normalised(item.mode);
      std::optional<std::vector<uint8_t>> bytes;
      if (item.encrypt == EEncrypt::AES) {
        bytes = EncryptStringToBytes_Aes(item.data);
      } else if (item.encrypt == EEncrypt::None) {
        bytes = std::vector<uint8_t>(item.data.begin(), item.data.end());
      }
      Prepared p;
      if (bytes && mode == ESaveMode::Preferences) {
        p.value = item.encrypt == EEncrypt::AES ? sys::Base64Encode(*bytes) : std::string(item.data);
      } else if (bytes) {
        const std::string& folder = mode == ESaveMode::RemoteAsset ? RemoteAssetFolder() : SaveFolder();
        if (!engine::FileSystem::DirectoryExists(folder) && !engine::FileSystem::CreateDirectory(folder))
          ThrowIO("Could not create the folder", folder);
        std::string file = PathOf(item.path, mode);
        p.staged = batch.Stage(file, bytes->data(), bytes->size());
        if (p.staged < 0) ThrowIO("Could not write", file);
      }
      // Pushed for each item that did not throw, even an empty one, because the second pass
      // matches prepared[i] with items[i].
      prepared.push_back(std::move(p));
    } catch (const std::exception& e) {
      // Held back until the end, since the items prepared before this one are still to be
      // committed and a failed replacement there reports its own error.
      stopped = e.what();
      break;
    }
  }
  // Stands between staging and the first Replace, so no record is replaced before the batch has
  // been prepared and synced.
  batch.Sync();
  for (size_t i = 0; i < prepared.size(); ++i) {
    const Prepared& p = prepared[i];
    if (p.staged >= 0 && !batch.Replace(p.staged)) {
      error = "Could not write '" + PathOf(items[i].path, items[i].mode) + "': " + engine::FileSystem::LastError();
      // The index is also the count: items 0 to i - 1 are committed and stay so, and the later
      // ones are not touched.
      return i;
    }
    // Set in this pass and not while preparing, so a failed replacement earlier in the list leaves
    // this value unchanged.
    if (p.value) engine::PlayerPrefs::SetString(items[i].path, *p.value);
  }
  if (prepared.size() < items.size()) {
    error = stopped;
    return prepared.size();
  }
  return items.size();
}

// An empty result means no record, no bytes under AES, or an unknown encryption value. A file that
// exists but cannot be read throws instead, so callers can tell it from a missing one.
std::optional<std::string> FileUtils::ReadData(const std::string& path, ESaveMode mode, EEncrypt encrypt) {
  CheckKey(path);
  mode = Normalised(mode);
  std::vector<uint8_t> bytes;
  if (mode == ESaveMode::Preferences) {
    if (!engine::PlayerPrefs::HasKey(path)) return std::nullopt;
    std::string text = engine::PlayerPrefs::GetString(path);
    if (encrypt == EEncrypt::AES) {
      // Thrown as a decrypt error so that ReadJson treats bad Base64 like a failed decryption and
      // keeps the record aside.
      if (!sys::Base64Decode(text, bytes)) throw StorageDecryptException("The stored value of '" + path + "' is not encrypted data");
    } else {
      bytes.assign(text.begin(), text.end());
    }
  } else {
    std::string file = PathOf(path, mode);
    if (!engine::FileSystem::FileExists(file)) return std::nullopt;
    auto read = engine::FileSystem::ReadAllBytes(file);
    if (!read) ThrowIO("Could not read", file);
    bytes = std::move(*read);
  }
  if (encrypt == EEncrypt::AES) return DecryptStringFromBytes_Aes(bytes);
  if (encrypt == EEncrypt::None) return std::string(bytes.begin(), bytes.end());
  return std::nullopt;
}

// Returns true only when `read` has run to its end. Around the loading of the text only
// StorageDecryptException is caught; other exceptions, such as the one for a missing key, go to
// the caller and leave the record in place.
bool FileUtils::ReadJson(const std::string& path, ESaveMode mode, EEncrypt encrypt,
                         const std::function<void(const sys::Json&)>& read) {
  std::optional<std::string> text;
  try {
    text = ReadData(path, mode, encrypt);
  } catch (const StorageDecryptException& e) {
    KeepAside(path, mode, e.what());
    return false;
  }
  // A file that is there but holds nothing (a write cut short by a power cut) is not a missing
  // record: the default a caller would write in its place must not bury what was there.
  const bool file = Normalised(mode) != ESaveMode::Preferences;
  if (!text) {
    // An empty encrypted file decrypts to nothing at all.
    if (file && encrypt == EEncrypt::AES && engine::FileSystem::FileExists(PathOf(path, mode)))
      KeepAside(path, mode, "the file is empty");
    return false;
  }
  if (text->empty()) {
    // An empty preference value is left where it is; only files are moved aside for being empty.
    if (file) KeepAside(path, mode, "the file is empty");
    return false;
  }
  try {
    sys::Json json = sys::ParseJson(*text);
    if (file && json.is_null()) {
      KeepAside(path, mode, "the file holds null");
      return false;
    }
    // Runs inside the try, so a JSON error raised by the caller's function, for example over a
    // member of the wrong type, also sends the record aside. The function may have taken over some
    // members by then.
    read(json);
    return true;
  } catch (const sys::JsonError& e) {
    KeepAside(path, mode, e.what());
  } catch (const nlohmann::json::exception& e) {
    KeepAside(path, mode, e.what());
  }
  return false;
}

// Moves a record out of the way under the first free name, so that earlier copies are not
// overwritten: "slot1.json.corrupt", then "slot1.json.corrupt1", then "slot1.json.corrupt2". The
// original key is free afterwards and the next read finds no record.
void FileUtils::KeepAside(const std::string& path, ESaveMode mode, std::string_view reason) {
  mode = Normalised(mode);
  std::string kept;
  if (mode == ESaveMode::Preferences) {
    kept = path + ".corrupt";
    for (int i = 1; engine::PlayerPrefs::HasKey(kept); ++i) kept = path + ".corrupt" + std::to_string(i);
    // Copied before the key is deleted, so the value stays under at least one of the two names
    // throughout.
    engine::PlayerPrefs::SetString(kept, engine::PlayerPrefs::GetString(path));
    engine::PlayerPrefs::DeleteKey(path);
  } else {
    std::string file = PathOf(path, mode);
    kept = file + ".corrupt";
    for (int i = 1; engine::FileSystem::Exists(kept); ++i) kept = file + ".corrupt" + std::to_string(i);
    if (!engine::FileSystem::Move(file, kept)) {
      engine::Debug::LogError("Stored record '" + path + "' is unreadable and could not be kept aside: " +
                              engine::FileSystem::LastError());
      // The move failed, so the record is still under its own name; the warning below, which says
      // it was kept, must not be logged.
      return;
    }
  }
  engine::Debug::LogWarning("Stored record '" + path + "' is unreadable (" + std::string(reason) + "); kept as '" + kept +
                            "', reading the default");
}

// Lists file records only; Preferences gives an empty list. With the prefix "slot", "slot1.json"
// yields "slot1", while "slot1.json.corrupt" is passed over because it does not end in ".json". An
// empty prefix matches every record.
std::vector<std::string> FileUtils::KeysWithPrefix(std::string_view prefix, ESaveMode mode) {
  std::vector<std::string> keys;
  mode = Normalised(mode);
  if (mode == ESaveMode::Preferences) return keys;
  const std::string& folder = mode == ESaveMode::RemoteAsset ? RemoteAssetFolder() : SaveFolder();
  if (!engine::FileSystem::DirectoryExists(folder)) return keys;
  constexpr std::string_view ext = ".json";
  for (const std::string& file : engine::FileSystem::ListFiles(folder)) {
    std::string name = engine::FileSystem::GetFileName(file);
    // The <= also drops a file called just ".json", whose key would be empty.
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) continue;
    name.resize(name.size() - ext.size());
    if (name.compare(0, prefix.size(), prefix) == 0 && IsValidKey(name)) keys.push_back(std::move(name));
  }
  return keys;
}

void FileUtils::RemoveStaleTempFiles() {
  for (const std::string* folder : {&SaveFolder(), &RemoteAssetFolder()}) {
    const int removed = engine::FileSystem::RemoveStaleTempFiles(*folder);
    if (removed > 0)
      engine::Debug::LogWarning(sys::Format("Removed {0} temporary files of writes cut short from '{1}'", removed, *folder));
  }
}

void FileUtils::DeleteData(const std::string& path, ESaveMode mode) {
  CheckKey(path);
  mode = Normalised(mode);
  if (mode == ESaveMode::Preferences) {
    engine::PlayerPrefs::DeleteKey(path);
    return;
  }
  std::string file = PathOf(path, mode);
  // A file that is already missing counts as deleted; only a failed deletion throws.
  if (engine::FileSystem::FileExists(file) && !engine::FileSystem::DeleteFile(file)) ThrowIO("Could not delete", file);
}

// Clears the preferences and the save folder; the remote asset folder and the AES key stay. The
// preferences go first, so they are already gone if deleting the folder throws.
void FileUtils::DeleteAllData() {
  engine::PlayerPrefs::DeleteAll();
  engine::PlayerPrefs::Save();
  const std::string& folder = SaveFolder();
  if (engine::FileSystem::DirectoryExists(folder) && !engine::FileSystem::DeleteDirectory(folder))
    ThrowIO("Could not delete", folder);
}

// Fits the text to the 32 bytes of an AES-256 key: 10 characters are followed by 22 zero bytes,
// and of 40 characters only the first 32 count. Records written under another key need that key
// again to be read.
void FileUtils::InitAES(std::string_view key) {
  std::vector<uint8_t> bytes(32, 0);
  for (size_t i = 0; i < key.size() && i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(key[i]);
  State().aesKey = std::move(bytes);
}

bool FileUtils::HasAESKey() {
  const auto& key = State().aesKey;
  return key && !key->empty();
}

// The result is the 16-byte initialisation vector followed by the cipher text, the layout
// DecryptStringFromBytes_Aes splits again. Empty text gives no result, and this is tested before
// the key is required.
std::optional<std::vector<uint8_t>> FileUtils::EncryptStringToBytes_Aes(std::string_view plainText) {
  if (plainText.empty()) return std::nullopt;
  const auto& key = RequireKey();
  // The UTF-8 byte order mark is encrypted in front of the text; decryption takes it off.
  std::vector<uint8_t> plain = {0xEF, 0xBB, 0xBF};
  plain.insert(plain.end(), plainText.begin(), plainText.end());
  // A new random vector for each call makes the same text encrypt to different bytes each time; it
  // has to be stored with the data because decryption needs it.
  std::vector<uint8_t> iv = sys::RandomBytes(16);
  auto cipher = sys::AesCbcEncrypt(plain, key, iv);
  if (!cipher) throw std::runtime_error("AES encryption failed");
  iv.insert(iv.end(), cipher->begin(), cipher->end());
  return iv;
}

std::optional<std::string> FileUtils::DecryptStringFromBytes_Aes(const std::vector<uint8_t>& cipherText) {
  if (cipherText.empty()) return std::nullopt;
  const auto& key = RequireKey();
  // Fewer than 16 bytes cannot hold the vector, and the iterator arithmetic below would run past
  // the end.
  if (cipherText.size() < 16) throw StorageDecryptException("The encrypted data is too short");
  std::vector<uint8_t> iv(cipherText.begin(), cipherText.begin() + 16);
  std::vector<uint8_t> body(cipherText.begin() + 16, cipherText.end());
  auto plain = sys::AesCbcDecrypt(body, key, iv);
  if (!plain) throw StorageDecryptException("The encrypted data could not be decrypted");
  std::string text(plain->begin(), plain->end());
  // Removed only when all three bytes are there, so text encrypted without the mark comes back
  // unchanged.
  if (text.size() >= 3 && static_cast<uint8_t>(text[0]) == 0xEF && static_cast<uint8_t>(text[1]) == 0xBB &&
      static_cast<uint8_t>(text[2]) == 0xBF)
    text.erase(0, 3);
  return text;
}

std::optional<std::string> FileUtils::GetMD5HashFromFile(const std::string& fileName) {
  auto bytes = engine::FileSystem::ReadAllBytes(fileName);
  // An unreadable file gives no hash, while an empty one that can be read still gets one.
  if (!bytes) return std::nullopt;
  return sys::Md5Hex(*bytes);
}

std::optional<std::string> FileUtils::GetHashFromData_SHA256(std::string_view data) {
  // ASCII bytes: each character outside ASCII (a whole UTF-8 sequence) becomes '?'.
  std::string ascii;
  ascii.reserve(data.size());
  for (size_t i = 0; i < data.size();) {
    auto c = static_cast<uint8_t>(data[i]);
    if (c < 0x80) {
      ascii.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // The lead byte tells the length of the sequence: 0xE4 gives 3, so a three-byte character adds
    // one '?' and is skipped whole. A stray continuation byte counts as 1. A sequence cut off at
    // the end takes the index past the size, which ends the loop.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    ascii.push_back('?');
    i += len;
  }
  return sys::Sha256Hex(ascii);
}

}  // namespace Vosk
