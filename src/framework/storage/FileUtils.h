#pragma once
// Where stored data lives and how a key maps to it: the preference store (one text value per
// key), the save folder "<data>/SaveData" and the content folder "<data>/RemoteAsset" (one file
// "<key>.json" per key). Text is written as UTF-8 or, with AES, as the 16-byte vector followed by
// the AES-256-CBC cipher text of the text (byte-order mark first).
//
// A key names a file by itself, so it must be a plain name: an empty key, or one holding a path
// separator, ".." or NUL, is refused with std::invalid_argument and nothing is read or written.
// Files are replaced atomically. A stored record that cannot be read as JSON is renamed aside
// ("<file>.corrupt", ".corrupt1" ...; a preference value moves to "<key>.corrupt", ".corrupt1" ...) and logged
// before its read gives the default, so a later save of the default cannot destroy it; so is a
// file that is empty or holds null, and a value that does not decrypt.
// File-system failures are thrown as StorageIOException.
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/JsonUtils.h"
#include "framework/settings/VoskSettings.h"

namespace Vosk {

// A required value that is missing; ParamName() names it.
class ArgumentNullException : public std::invalid_argument {
 public:
  explicit ArgumentNullException(std::string paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

// A read, write or delete of the file system failed.
class StorageIOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Stored bytes that do not decrypt (or a preference value that is not encrypted data).
class StorageDecryptException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class FileUtils {
 public:
  static constexpr const char* SaveFile = "/{0}.json";
  static constexpr const char* AESKeyMissing = "未设置密钥: AESKey";

  static const std::string& SaveFolder();
  static const std::string& RemoteAssetFolder();
  // The file of a key in a file mode (the key checked first).
  static std::string PathOf(const std::string& key, ESaveMode mode);
  static bool IsValidKey(std::string_view key);

  static bool HasKey(const std::string& path, ESaveMode mode, EEncrypt encrypt = EEncrypt::None);
  template <class T>
  static bool HasKey(const std::string& path, ESaveMode mode, EEncrypt encrypt = EEncrypt::None) {
    return HasKey(path, mode, encrypt);
  }

  static void SaveData(const std::string& path, std::string_view data, ESaveMode mode, EEncrypt encrypt);
  static void SaveData(const std::string& path, const std::string& data, ESaveMode mode, EEncrypt encrypt) {
    SaveData(path, std::string_view(data), mode, encrypt);
  }
  static void SaveData(const std::string& path, const char* data, ESaveMode mode, EEncrypt encrypt) {
    SaveData(path, std::string_view(data ? data : ""), mode, encrypt);
  }
  // Writes the object's compact JSON.
  template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>)
  static void SaveData(const std::string& path, const T& obj, ESaveMode mode, EEncrypt encrypt) {
    SaveData(path, std::string_view(JsonUtils::ToJson(obj)), mode, encrypt);
  }

  // One save of SaveDataTogether.
  struct SaveItem {
    std::string path;
    std::string_view data;
    ESaveMode mode = ESaveMode::Preferences;
    EEncrypt encrypt = EEncrypt::None;
  };
  // The saves in order, each as SaveData makes it, with the disk waited for once for all the
  // files instead of once per file. Stops at the first save that fails: the number made before
  // it, `error` saying why it failed. The saves after it are not made, files or preferences.
  static size_t SaveDataTogether(const std::vector<SaveItem>& items, std::string& error);

  // The stored text, or nothing when the key has none.
  static std::optional<std::string> ReadData(const std::string& path, ESaveMode mode, EEncrypt encrypt);
  // Hands the stored value to `read`; false when nothing, an empty text, null, bad JSON or bytes
  // that do not decrypt are stored. All but nothing are kept aside (an empty text or null only
  // in a file mode, where a write cut short leaves them), and so is a value `read` refuses with a
  // JSON error. Compiled once, so each record type read adds only its own conversion.
  static bool ReadJson(const std::string& path, ESaveMode mode, EEncrypt encrypt,
                       const std::function<void(const sys::Json&)>& read);
  // T's default (null for a record held as std::shared_ptr) when nothing, an empty text or bad
  // JSON is stored.
  template <class T>
  static T ReadData(const std::string& path, ESaveMode mode, EEncrypt encrypt) {
    T value{};
    if (!ReadJson(path, mode, encrypt, [&value](const sys::Json& json) { sys::FromJson(json, value); })) return T{};
    return value;
  }

  // The keys stored in a file mode that begin with `prefix`, sorted by name (none in the
  // preference store, which cannot list its keys).
  static std::vector<std::string> KeysWithPrefix(std::string_view prefix, ESaveMode mode);
  // Moves what the key stores aside (see above) and logs why, so that the key reads as missing.
  static void KeepAside(const std::string& path, ESaveMode mode, std::string_view reason);
  // Removes the temporary files of writes cut short from the save and content folders, logged.
  static void RemoveStaleTempFiles();

  static void DeleteData(const std::string& path, ESaveMode mode);
  // Clears and persists the preference store and removes the save folder; the content folder stays.
  static void DeleteAllData();

  // The 32-byte key: the key text's UTF-8 bytes, cut or padded with zeros.
  static void InitAES(std::string_view key);
  static bool HasAESKey();
  static std::optional<std::vector<uint8_t>> EncryptStringToBytes_Aes(std::string_view plainText);
  static std::optional<std::string> DecryptStringFromBytes_Aes(const std::vector<uint8_t>& cipherText);

  static std::optional<std::string> GetMD5HashFromFile(const std::string& fileName);
  static std::optional<std::string> GetHashFromData_SHA256(std::string_view data);
};

}  // namespace Vosk
