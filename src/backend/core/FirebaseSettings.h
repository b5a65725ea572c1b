#pragma once
// The backend client's settings, assets/settings/backend/Backend.json (placeholders in the bundle):
//   baseUrl                   the user and file service ("https://…"; a trailing "/" is dropped once)
//   storageDownloadEndpoint   the file storage's download endpoint, ending in "/v0/b/"
//   makerProjectId            the maker's own project id, whose files live in makerBucket
//   makerBucket               the maker's dedicated bucket name
//   defaultBucketSuffix       appended to any other project id to name its bucket
//   testAccountUid, testAccountDisplayName   the fixed account CurrentAccount reports
//   caFile                    certificate authorities for https; empty: the system's
// A missing file or one that is not a JSON object is logged and gives the defaults; a member that
// cannot be read is logged with its path and keeps its default, the others are read.
#include <string>

#include "runtime/json/JsonFields.h"

namespace FirebaseExt {

struct FirebaseSettings {
  static constexpr const char* RelativePath = "settings/backend/Backend.json";

  std::string baseUrl = "https://backend.example.invalid/api";
  std::string storageDownloadEndpoint = "https://storage.example.invalid/v0/b/";
  std::string makerProjectId = "maker-project";
  std::string makerBucket = "maker-bucket";
  std::string defaultBucketSuffix = ".bucket.example.invalid";
  std::string testAccountUid = "test-account";
  std::string testAccountDisplayName = "Test Account";
  std::string caFile;
  SYS_JSON_FIELDS(FirebaseSettings, baseUrl, storageDownloadEndpoint, makerProjectId, makerBucket, defaultBucketSuffix,
                  testAccountUid, testAccountDisplayName, caFile)

  // Read once from the assets folder, until the next reset.
  static const FirebaseSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(FirebaseSettings settings);
  // The settings a text describes; the defaults for what cannot be read (with `error` set).
  static FirebaseSettings Parse(const std::string& text, std::string& error);
};

}  // namespace FirebaseExt
