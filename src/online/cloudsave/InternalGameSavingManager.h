#pragma once
// Tester tool: named snapshots of the whole save in a remote repository, reached through a git
// hosting service's contents API. Each snapshot is "Saved/<name>.json" (the whole-save map);
// the index "FileNames.json" lists them with the ship level at upload and a lock flag. Bodies
// travel as Base64. Every operation completes with an InternalGameSavingResult and never throws
// for network or service failures.
//
// The repository's address, owner, name and access token are settings (InternalGameSavingSettings,
// placeholders in the bundle). The token and the request bodies, which carry it, are never logged.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace engine {
class WebRequest;
}

namespace Marovia {

class RemoteGameSavingManager;
class MaroviaSaveModel;

// The repository settings, assets/settings/online/InternalGameSaving.json:
//   ReposApiBaseUrl   https origin of the hosting service's API
//   ReposOwner, ReposName   the repository
//   AccessToken       the repository's access token (a secret: placeholder in the bundle)
//   caFile            certificate authorities for https; empty: the system's
// A missing or unreadable file gives the defaults (logged).
struct InternalGameSavingSettings {
  static constexpr const char* RelativePath = "settings/online/InternalGameSaving.json";

  std::string ReposApiBaseUrl = "https://repos.example.invalid";
  std::string ReposOwner = "tester";
  std::string ReposName = "marovia-saves";
  std::string AccessToken;
  std::string caFile;
  SYS_JSON_FIELDS(InternalGameSavingSettings, ReposApiBaseUrl, ReposOwner, ReposName, AccessToken, caFile)

  static const InternalGameSavingSettings& Current();
  // Replaces the settings in memory (tests).
  static void Override(InternalGameSavingSettings settings);
};

// One entry of the index.
struct InternalGameSavingFileInfo {
  InternalGameSavingFileInfo() = default;
  InternalGameSavingFileInfo(std::string name, int32_t lv) : Name(std::move(name)), Lv(lv) {}
  std::string Name;
  int32_t Lv = 0;
  bool IsLocked = false;
  SYS_JSON_FIELDS(InternalGameSavingFileInfo, Name, Lv, IsLocked)
  SYS_JSON_HOOKS(InternalGameSavingFileInfo)
};

struct InternalGameSavingResult {
  bool Result = false;
  std::string ErrMessage;
  // The answer's JSON object, when one was read.
  std::shared_ptr<sys::Json> ContentDic;
  int32_t StatusCode = 0;

  // The member "sha" of the answer; empty without one.
  std::string Sha() const;
  // The member "content" as text; absent without one.
  std::optional<std::string> Content() const;
  // The tester views' toast text.
  std::string ShowMsg() const;

  static InternalGameSavingResult Failure(std::string message);
};

class InternalGameSavingManager : public Vosk::AbstractExecutor {
  SYS_TYPE(InternalGameSavingManager, "Marovia.InternalGameSavingManager", Vosk::AbstractExecutor)
 public:
  InternalGameSavingManager();
  ~InternalGameSavingManager() override;

  static constexpr const char* ReposSaveDir = "Saved";
  static constexpr const char* ReposSavedFileNamePath = "FileNames";
  static constexpr const char* CurInternalGameSavingNameKey = "CurInternalGameSavingNameKey";
  static constexpr const char* LockedMessage = "该文件已被锁定";
  static constexpr int32_t TimeoutSeconds = 15;

  using Result = InternalGameSavingResult;
  using Index = sys::Dictionary<std::string, std::shared_ptr<InternalGameSavingFileInfo>>;

  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  void OnInit() override;

  // False until the first successful index fetch.
  bool IsDownloadFileNames = false;

  std::string CurSavedFileName() const;
  static std::string SavedFileHttpUrl(const std::string& name);
  static std::string FileNamesHttpUrl();

  engine::Task<Result> ReqFileNames();
  // The index entries locked (or not), ascending by level.
  const std::vector<std::shared_ptr<InternalGameSavingFileInfo>>& GetFileNames(bool isLock);
  engine::Task<Result> CreateOrUpdateSaveFile(std::string name);
  engine::Task<Result> DownloadSaveFile(std::string name);
  engine::Task<Result> DeleteSaveFile(std::shared_ptr<InternalGameSavingFileInfo> info);
  engine::Task<Result> SetLockFile(std::shared_ptr<InternalGameSavingFileInfo> info);
  // One GET; with needToken the access token goes as a bearer header, else no credentials.
  engine::Task<Result> GetFileContent(std::string address, bool needToken);
  engine::Task<Result> CreateOrUpdateFile(std::string address, std::string json);
  engine::Task<Result> ReqEditFile(std::string method, std::string address, std::string json, std::string sha);
  // The failure text of an answer: its "messages" joined by ", "; empty otherwise.
  static std::string ParsingErrMsg(const std::string& body);
  // The index held by an answer's "content" (Base64 of its JSON); absent when it does not read,
  // so that the local index is kept.
  static std::optional<Index> ReadIndex(const std::string& content);

  const Index& LocalIndex() const { return index_; }

 private:
  std::shared_ptr<engine::WebRequest> NewRequest(const std::string& address, const std::string& method) const;
  engine::Task<Result> Send(std::shared_ptr<engine::WebRequest> request, bool readContent);
  engine::Task<Result> CreateOrUpdateSaveFileBody(std::string name);
  engine::Task<Result> DeleteSaveFileBody(std::shared_ptr<InternalGameSavingFileInfo> info);
  engine::Task<Result> SetLockFileBody(std::shared_ptr<InternalGameSavingFileInfo> info);
  engine::Task<Result> ReqFileNamesBody();
  engine::Task<Result> CreateOrUpdateFileBody(std::string address, std::string json);
  std::string IndexJson() const;

  RemoteGameSavingManager* remote_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  sys::Dictionary<std::string, std::string> requestBody_;
  Index index_;
  std::vector<std::shared_ptr<InternalGameSavingFileInfo>> list_;
  engine::TaskHost tasks_;
};

}  // namespace Marovia
