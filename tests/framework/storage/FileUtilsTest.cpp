/*
 * Exercises the keyed record store over files, remote-asset files and preferences, with and
 * without AES. Cases save through FileUtils or plant raw content beneath it, then compare what its
 * reads return with what is really on disk or in PlayerPrefs. A recurring rule is that a record
 * which cannot be parsed or decrypted reads as null, moves to a ".corrupt" name and leaves a
 * warning, so that a default saved later cannot overwrite it. The AES key and the file system's
 * fault hook are static state: a case that encrypts sets the key first, and one that injects a
 * fault removes the hook before its closing checks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageFixture.h"

namespace vosktest {
namespace {

using Vosk::EEncrypt;
using Vosk::ESaveMode;
using Vosk::FileUtils;
using Record = std::shared_ptr<SavedRecord>;

struct ModeCase {
  // Becomes the suffix of the generated test name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  ESaveMode mode;
  EEncrypt encrypt;
};

class FileUtilsModeTest : public StorageTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FileUtilsModeTest, SaveReadReplaceAndDelete) {
  const auto& c = GetParam();
  // Set for the unencrypted rows as well, so that one body serves the whole table.
  FileUtils::InitAES("test key");
  SavedRecord record{3, "deck"};
  EXPECT_FALSE(FileUtils::HasKey("EDPassCardSaveData", c.mode));
  FileUtils::SaveData("EDPassCardSaveData", record, c.mode, c.encrypt);
  EXPECT_TRUE(FileUtils::HasKey("EDPassCardSaveData", c.mode));
  auto back = FileUtils::ReadData<Record>("EDPassCardSaveData", c.mode, c.encrypt);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Level, 3);
  // A string is stored as the text it holds, not quoted as a JSON value. That lets the test write
  // a record without its Name, which a merge with the old record would reveal.
  FileUtils::SaveData("EDPassCardSaveData", std::string(R"({"Level":4})"), c.mode, c.encrypt);
  back = FileUtils::ReadData<Record>("EDPassCardSaveData", c.mode, c.encrypt);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Level, 4);
  EXPECT_EQ(back->Name, "");  // the whole value was replaced
  // The preference rows, the unknown mode among them, have no file of their own to inspect.
  if (c.mode == ESaveMode::File || c.mode == ESaveMode::RemoteAsset) {
    std::string file = FileUtils::PathOf("EDPassCardSaveData", c.mode);
    std::string expectedFolder = dataDir + (c.mode == ESaveMode::File ? "/SaveData" : "/RemoteAsset");
    EXPECT_EQ(file, expectedFolder + "/EDPassCardSaveData.json");
    std::string content = ReadFile(file);
    if (c.encrypt == EEncrypt::None) {
      EXPECT_EQ(content, R"({"Level":4})");
    } else {
      EXPECT_EQ(content.find("Level"), std::string::npos);
      // Cipher text comes in blocks of 16 bytes behind a 16-byte vector. The 11 characters of
      // {"Level":4} are padded to 16, so the file holds 32 bytes.
      EXPECT_EQ(content.size() % 16, 0u);
    }
  }
  FileUtils::DeleteData("EDPassCardSaveData", c.mode);
  EXPECT_FALSE(FileUtils::HasKey("EDPassCardSaveData", c.mode));
  EXPECT_EQ(FileUtils::ReadData<Record>("EDPassCardSaveData", c.mode, c.encrypt), nullptr);
  // Absence has two forms: the typed read gives a null pointer, the raw read an optional without a
  // value.
  EXPECT_FALSE(FileUtils::ReadData("EDPassCardSaveData", c.mode, c.encrypt).has_value());
}

// The last row casts 9, which is none of the named modes, and expects it to take the whole round
// trip without an error.
INSTANTIATE_TEST_SUITE_P(Modes, FileUtilsModeTest,
                         ::testing::Values(ModeCase{"Preferences", ESaveMode::Preferences, EEncrypt::None},
                                           ModeCase{"PreferencesAes", ESaveMode::Preferences, EEncrypt::AES},
                                           ModeCase{"File", ESaveMode::File, EEncrypt::None},
                                           ModeCase{"FileAes", ESaveMode::File, EEncrypt::AES},
                                           ModeCase{"RemoteAsset", ESaveMode::RemoteAsset, EEncrypt::None},
                                           ModeCase{"RemoteAssetAes", ESaveMode::RemoteAsset, EEncrypt::AES},
                                           ModeCase{"UnknownModeIsPreferences", static_cast<ESaveMode>(9), EEncrypt::None}),
                         [](const auto& info) { return std::string(info.param.name); });

class FileUtilsKeyTest : public StorageTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(FileUtilsKeyTest, AKeyThatIsNoPlainNameIsRefusedAndNothingIsTouched) {
  const std::string& key = GetParam();
  // Preferences are included although they build no path from the key: the rule for names is the
  // same in the three modes, and reads, queries and deletes keep it as well as saves.
  for (ESaveMode mode : {ESaveMode::File, ESaveMode::RemoteAsset, ESaveMode::Preferences}) {
    EXPECT_THROW(FileUtils::SaveData(key, std::string("{}"), mode, EEncrypt::None), std::invalid_argument);
    EXPECT_THROW(FileUtils::ReadData(key, mode, EEncrypt::None), std::invalid_argument);
    EXPECT_THROW(FileUtils::HasKey(key, mode), std::invalid_argument);
    EXPECT_THROW(FileUtils::DeleteData(key, mode), std::invalid_argument);
  }
  // The walk starts at the temporary root and not at the save folder, because a key such as "../x"
  // would land outside that folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TempDir()))
    EXPECT_FALSE(entry.is_regular_file()) << entry.path();
}

// The explicit length 3 matters: built from the literal alone, the string would end at the zero
// byte and become "a", a plain name that would be accepted.
INSTANTIATE_TEST_SUITE_P(Keys, FileUtilsKeyTest,
                         ::testing::Values(std::string(""), std::string("../x"), std::string("a/b"), std::string("a\\b"),
                                           std::string(".."), std::string("a\0b", 3)));

TEST_F(StorageTest, MissingEmptyAndBrokenFilesReadAsNullAndBrokenOnesAreKeptAside) {
  EXPECT_EQ(FileUtils::ReadData<Record>("Missing", ESaveMode::File, EEncrypt::None), nullptr);
  FileUtils::SaveData("Empty", std::string(), ESaveMode::File, EEncrypt::None);
  EXPECT_EQ(FileUtils::ReadData<Record>("Empty", ESaveMode::File, EEncrypt::None), nullptr);
  FileUtils::SaveData("Broken", std::string(R"({"Level":)"), ESaveMode::File, EEncrypt::None);
  EXPECT_EQ(FileUtils::ReadData<Record>("Broken", ESaveMode::File, EEncrypt::None), nullptr);
  // PathOf still names the original place, Broken.json, so the copy kept aside is
  // Broken.json.corrupt.
  std::string file = FileUtils::PathOf("Broken", ESaveMode::File);
  EXPECT_EQ(ReadFile(file + ".corrupt"), R"({"Level":)");
  EXPECT_TRUE(engine::Debug::CapturedContains("Stored record 'Broken' is unreadable", engine::LogType::Warning));
  // Saving the default afterwards leaves the kept copy alone; a second broken file gets a new name.
  FileUtils::SaveData("Broken", std::string("nope"), ESaveMode::File, EEncrypt::None);
  // The result is not needed here; the read itself is what finds the broken text and moves it
  // away.
  FileUtils::ReadData<Record>("Broken", ESaveMode::File, EEncrypt::None);
  EXPECT_EQ(ReadFile(file + ".corrupt"), R"({"Level":)");
  EXPECT_EQ(ReadFile(file + ".corrupt1"), "nope");
  // A broken preference value moves to a key of its own.
  FileUtils::SaveData("BrokenPref", std::string("[1,"), ESaveMode::Preferences, EEncrypt::None);
  EXPECT_EQ(FileUtils::ReadData<Record>("BrokenPref", ESaveMode::Preferences, EEncrypt::None), nullptr);
  // The value was moved, not copied: its old key is free again for a default.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("BrokenPref"));
  EXPECT_EQ(engine::PlayerPrefs::GetString("BrokenPref.corrupt"), "[1,");
  // ... and a second one beside it, numbered as the files are.
  FileUtils::SaveData("BrokenPref", std::string("{x"), ESaveMode::Preferences, EEncrypt::None);
  FileUtils::ReadData<Record>("BrokenPref", ESaveMode::Preferences, EEncrypt::None);
  EXPECT_EQ(engine::PlayerPrefs::GetString("BrokenPref.corrupt"), "[1,");
  EXPECT_EQ(engine::PlayerPrefs::GetString("BrokenPref.corrupt1"), "{x");
}

TEST_F(StorageTest, AFileThatIsEmptyOrHoldsNullIsKeptAsideButAnEmptyPreferenceIsNot) {
  // What a write cut short by a power cut leaves: read as missing, but never buried by a default.
  for (const char* text : {"", "null"}) {
    // Both passes use the key "Cut", so without this the second could pass on the warning left by
    // the first.
    engine::Debug::ClearCaptured();
    FileUtils::SaveData("Cut", std::string(text), ESaveMode::File, EEncrypt::None);
    EXPECT_EQ(FileUtils::ReadData<Record>("Cut", ESaveMode::File, EEncrypt::None), nullptr) << text;
    EXPECT_FALSE(FileUtils::HasKey("Cut", ESaveMode::File)) << text;
    EXPECT_TRUE(engine::Debug::CapturedContains("Stored record 'Cut' is unreadable", engine::LogType::Warning)) << text;
  }
  const std::string file = FileUtils::PathOf("Cut", ESaveMode::File);
  // The names follow the order of the loop: the empty file took ".corrupt", so the one holding
  // null became ".corrupt1". ReadFile gives "<missing>" for an absent file, so the empty text
  // proves that the copy exists.
  EXPECT_EQ(ReadFile(file + ".corrupt"), "");
  EXPECT_EQ(ReadFile(file + ".corrupt1"), "null");
  // A preference holding an empty text is simply unset.
  FileUtils::SaveData("EmptyPref", std::string(), ESaveMode::Preferences, EEncrypt::None);
  EXPECT_EQ(FileUtils::ReadData<Record>("EmptyPref", ESaveMode::Preferences, EEncrypt::None), nullptr);
  // Reading leaves the key in place, unlike the empty file above, which was moved away.
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("EmptyPref"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("EmptyPref.corrupt"));
}

TEST_F(StorageTest, AnEncryptedRecordThatDoesNotDecryptReadsAsTheDefaultAndIsKeptAside) {
  FileUtils::InitAES("test key");
  struct Case {
    const char* name;
    ESaveMode mode;
    std::string stored;  // what the file or the preference holds
  };
  // Each entry stops at a different point. The empty file has no vector, 10 bytes are fewer than
  // the 16 a vector needs, 48 bytes are long enough for a vector and two blocks, and the last text
  // already fails as Base64.
  const Case cases[] = {
      {"an emptied file", ESaveMode::File, ""},
      {"a file shorter than its vector", ESaveMode::File, "0123456789"},
      {"a file of whole blocks that is no cipher text", ESaveMode::File, std::string(48, 'x')},
      {"a preference that is no Base64", ESaveMode::Preferences, "not base64 ***"},
  };
  for (const Case& c : cases) {
    engine::Debug::ClearCaptured();
    // The content is planted directly because SaveData would encrypt it properly. The folder is
    // made first, since an output stream does not create missing directories.
    if (c.mode == ESaveMode::File) {
      std::filesystem::create_directories(FileUtils::SaveFolder());
      std::ofstream(FileUtils::PathOf("Sealed", c.mode), std::ios::binary) << c.stored;
    } else {
      engine::PlayerPrefs::SetString("Sealed", c.stored);
    }
    Record back;
    // An unreadable record must not throw at the caller; the result is kept outside the macro for
    // the check that follows.
    EXPECT_NO_THROW(back = FileUtils::ReadData<Record>("Sealed", c.mode, EEncrypt::AES)) << c.name;
    EXPECT_EQ(back, nullptr) << c.name;
    EXPECT_FALSE(FileUtils::HasKey("Sealed", c.mode)) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("Stored record 'Sealed' is unreadable", engine::LogType::Warning)) << c.name;
  }
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Sealed", ESaveMode::File) + ".corrupt"), "");
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Sealed", ESaveMode::File) + ".corrupt1"), "0123456789");
  // Preferences number their copies apart from the files, so this one gets the plain suffix
  // although two file copies exist already.
  EXPECT_EQ(engine::PlayerPrefs::GetString("Sealed.corrupt"), "not base64 ***");
}

TEST_F(StorageTest, KeysWithAPrefixAreListedFromTheFileModesOnly) {
  for (const char* key : {"VisitorDataPath_2", "VisitorDataPath_10", "VisitorIdDataPath", "Other"})
    FileUtils::SaveData(key, std::string("{}"), ESaveMode::File, EEncrypt::None);
  // Three decoys share the prefix: a folder with a fitting name, a copy kept aside and a leftover
  // temporary. None of them is a record, so none may be listed.
  std::filesystem::create_directories(FileUtils::SaveFolder() + "/VisitorDataPath_folder.json");
  std::ofstream(FileUtils::SaveFolder() + "/VisitorDataPath_3.json.corrupt") << "x";
  std::ofstream(FileUtils::SaveFolder() + "/VisitorDataPath_4.json.tmp-1-2") << "x";
  FileUtils::SaveData("VisitorDataPath_5", std::string("{}"), ESaveMode::Preferences, EEncrypt::None);
  // Keys come back without ".json" and in text order, which puts 10 before 2 because "1" sorts
  // before "2". VisitorIdDataPath is left out because it differs from the prefix after "Visitor".
  EXPECT_EQ(FileUtils::KeysWithPrefix("VisitorDataPath_", ESaveMode::File),
            (std::vector<std::string>{"VisitorDataPath_10", "VisitorDataPath_2"}));
  // VisitorDataPath_5 was saved as a preference just above, yet that mode lists nothing.
  EXPECT_TRUE(FileUtils::KeysWithPrefix("VisitorDataPath_", ESaveMode::Preferences).empty());
  EXPECT_TRUE(FileUtils::KeysWithPrefix("VisitorDataPath_", ESaveMode::RemoteAsset).empty());
}

TEST_F(StorageTest, AnUnknownEncryptionWritesNothingAndReadsAbsent) {
  auto bogus = static_cast<EEncrypt>(7);
  FileUtils::SaveData("Key", std::string("{}"), ESaveMode::File, bogus);
  EXPECT_FALSE(FileUtils::HasKey("Key", ESaveMode::File));
  // A readable plain file is put in place first, so that the empty result below comes from the
  // unknown encryption and not from a missing file.
  FileUtils::SaveData("Key", std::string("{}"), ESaveMode::File, EEncrypt::None);
  EXPECT_FALSE(FileUtils::ReadData("Key", ESaveMode::File, bogus).has_value());
}

TEST_F(StorageTest, AesWithoutAKeyFailsOnlyForText) {
  // Relies on no key being left over from an earlier case, since the key is static.
  EXPECT_FALSE(FileUtils::HasAESKey());
  // Empty text encrypts to no value, so the save ends without asking for a key and without making
  // a file.
  FileUtils::SaveData("Key", std::string(), ESaveMode::File, EEncrypt::AES);
  EXPECT_FALSE(FileUtils::HasKey("Key", ESaveMode::File));
  // Written as try and catch, not EXPECT_THROW, because the exception's parameter name is checked
  // too.
  try {
    FileUtils::SaveData("Key", std::string("{}"), ESaveMode::File, EEncrypt::AES);
    FAIL() << "no error";
  } catch (const Vosk::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "未设置密钥: AESKey");
  }
  EXPECT_FALSE(FileUtils::HasKey("Key", ESaveMode::File));
  // The read needs an existing file to get as far as decryption, where the absent key is noticed.
  FileUtils::SaveData("Plain", std::string("{}"), ESaveMode::File, EEncrypt::None);
  EXPECT_THROW(FileUtils::ReadData("Plain", ESaveMode::File, EEncrypt::AES), Vosk::ArgumentNullException);
}

TEST_F(StorageTest, AesRoundTripsWithAFreshVectorEachTime) {
  FileUtils::InitAES("k");
  auto a = FileUtils::EncryptStringToBytes_Aes("same text é");
  auto b = FileUtils::EncryptStringToBytes_Aes("same text é");
  ASSERT_TRUE(a && b);
  // The first 16 bytes are the vector. Were they equal, the same text under the same key would
  // give the same cipher text twice.
  EXPECT_NE(std::vector<uint8_t>(a->begin(), a->begin() + 16), std::vector<uint8_t>(b->begin(), b->begin() + 16));
  EXPECT_EQ(FileUtils::DecryptStringFromBytes_Aes(*a), "same text é");
  // Short keys are padded with zero bytes, long ones cut at 32.
  FileUtils::InitAES(std::string("k\0\0", 3));
  // The text was encrypted under "k". Padding with zeros to 32 bytes makes "k" and "k" followed by
  // two zero bytes the same key, so it must still decrypt.
  EXPECT_EQ(FileUtils::DecryptStringFromBytes_Aes(*b), "same text é");
  FileUtils::InitAES(std::string(32, 'x') + "ignored");
  // The key set above has 39 characters and is cut to its first 32, so the 32-character key set
  // next decrypts this text.
  auto c = FileUtils::EncryptStringToBytes_Aes("t");
  FileUtils::InitAES(std::string(32, 'x'));
  EXPECT_EQ(FileUtils::DecryptStringFromBytes_Aes(*c), "t");
  // Another key never gives the text back. The padding check usually refuses it, but about one
  // random vector in 256 ends in valid padding, so either outcome is a refusal of the text.
  FileUtils::InitAES("other");
  try {
    EXPECT_NE(FileUtils::DecryptStringFromBytes_Aes(*a), "same text é");
  } catch (const std::runtime_error&) {
  }
  // Empty input gives no value in either direction; it is not an error and produces no padded
  // block.
  EXPECT_FALSE(FileUtils::EncryptStringToBytes_Aes("").has_value());
  EXPECT_FALSE(FileUtils::DecryptStringFromBytes_Aes({}).has_value());
}

TEST_F(StorageTest, DeleteAllDataKeepsTheContentFolder) {
  FileUtils::SaveData("Saved", std::string("{}"), ESaveMode::File, EEncrypt::None);
  FileUtils::SaveData("Pack", std::string("{}"), ESaveMode::RemoteAsset, EEncrypt::None);
  FileUtils::SaveData("Pref", std::string("{}"), ESaveMode::Preferences, EEncrypt::None);
  FileUtils::DeleteAllData();
  // The folder itself goes, not just the files in it, so later code cannot assume that it exists.
  EXPECT_FALSE(std::filesystem::exists(FileUtils::SaveFolder()));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Pref"));
  EXPECT_TRUE(FileUtils::HasKey("Pack", ESaveMode::RemoteAsset));
  // Preferences lose their entries, but the file that stores them is still there afterwards.
  EXPECT_TRUE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
}

TEST_F(StorageTest, AFailedWriteReachesTheCallerAndLeavesTheOldFile) {
  FileUtils::SaveData("Key", std::string(R"({"Level":1})"), ESaveMode::File, EEncrypt::None);
  // Returning true makes the operation fail. Only writes are hit, so the rest of the save runs as
  // usual.
  engine::FileSystem::SetFaultHook([](engine::FileOp op, const std::string&) { return op == engine::FileOp::Write; });
  EXPECT_THROW(FileUtils::SaveData("Key", std::string(R"({"Level":2})"), ESaveMode::File, EEncrypt::None),
               Vosk::StorageIOException);
  // The hook is static and would make writes fail in later cases if it stayed set.
  engine::FileSystem::SetFaultHook(nullptr);
  // The old text is whole, which rules out a save that empties or overwrites the target before the
  // new text is written.
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Key", ESaveMode::File)), R"({"Level":1})");
}

// Saves made together stop at the first that fails, in order: what came before it is saved,
// preferences included, and nothing after it, so a caller can keep the rest for later.
TEST_F(StorageTest, SavesMadeTogetherStopAtTheFirstThatFails) {
  FileUtils::SaveData("B", std::string("old"), ESaveMode::File, EEncrypt::None);
  // Searches for "/B.json" anywhere in the path, not just at its end, so that a temporary such as
  // B.json.tmp-1-2 would match as well.
  engine::FileSystem::SetFaultHook(
      [](engine::FileOp op, const std::string& path) { return op == engine::FileOp::Write && path.find("/B.json") != std::string::npos; });
  // Files and preferences alternate, so the checks can show that both obey the same order: P1
  // stands before the failing B, P2 after it.
  const std::vector<FileUtils::SaveItem> items = {
      {"A", "a", ESaveMode::File, EEncrypt::None},
      {"P1", "p1", ESaveMode::Preferences, EEncrypt::None},
      {"B", "b", ESaveMode::File, EEncrypt::None},
      {"P2", "p2", ESaveMode::Preferences, EEncrypt::None},
      {"C", "c", ESaveMode::File, EEncrypt::None},
  };
  std::string error;
  // The result counts the saves made, which is also the index of the first one not made: A and P1
  // give 2, and items[2] is B. A caller can resume from there.
  EXPECT_EQ(FileUtils::SaveDataTogether(items, error), 2u);
  EXPECT_NE(error.find("B.json"), std::string::npos) << error;
  engine::FileSystem::SetFaultHook(nullptr);
  EXPECT_EQ(ReadFile(FileUtils::PathOf("A", ESaveMode::File)), "a");
  EXPECT_EQ(engine::PlayerPrefs::GetString("P1"), "p1");
  EXPECT_EQ(ReadFile(FileUtils::PathOf("B", ESaveMode::File)), "old");
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("P2"));
  EXPECT_FALSE(FileUtils::HasKey("C", ESaveMode::File));
  std::vector<std::string> names;
  for (const std::string& file : engine::FileSystem::ListFiles(FileUtils::SaveFolder()))
    names.push_back(engine::FileSystem::GetFileName(file));
  EXPECT_EQ(names, (std::vector<std::string>{"A.json", "B.json"})) << "no temporary left behind";
  // A key that is no plain name stops the saves at it too.
  const std::vector<FileUtils::SaveItem> refused = {{"D", "d", ESaveMode::File, EEncrypt::None},
                                                     {"../x", "x", ESaveMode::File, EEncrypt::None},
                                                     {"E", "e", ESaveMode::File, EEncrypt::None}};
  // A refused key is reported through the count and not thrown as SaveData does: D is saved, so
  // the result is 1, and E is not tried.
  EXPECT_EQ(FileUtils::SaveDataTogether(refused, error), 1u);
  EXPECT_TRUE(FileUtils::HasKey("D", ESaveMode::File));
  EXPECT_FALSE(FileUtils::HasKey("E", ESaveMode::File));
}

TEST_F(StorageTest, Digests) {
  FileUtils::SaveData("Digest", std::string("abc"), ESaveMode::File, EEncrypt::None);
  // This is the well-known MD5 of "abc", so the file must hold just those three bytes, with no
  // quotes or line end added.
  EXPECT_EQ(FileUtils::GetMD5HashFromFile(FileUtils::PathOf("Digest", ESaveMode::File)),
            "900150983cd24fb0d6963f7d28e17f72");
  // A file that does not exist gives no value instead of the digest of empty content.
  EXPECT_FALSE(FileUtils::GetMD5HashFromFile(dataDir + "/none").has_value());
  EXPECT_EQ(FileUtils::GetHashFromData_SHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // The two bytes C3 A9 are one character, é, in UTF-8. It counts as a single "?" in the digest,
  // so the hash is taken over an ASCII form of the text and not over its raw bytes.
  EXPECT_EQ(FileUtils::GetHashFromData_SHA256("a\xC3\xA9"), FileUtils::GetHashFromData_SHA256("a?"));
}

}  // namespace
}  // namespace vosktest
