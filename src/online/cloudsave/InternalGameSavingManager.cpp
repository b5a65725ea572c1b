/*
 * Keeps named save snapshots and their index in a repository by sending HTTP requests and turning
 * each answer into a result. The public operations that take several requests start a coroutine
 * body on tasks_; each request is prepared by NewRequest and finished by Send. A write first reads
 * the file to learn its sha, which decides between creating and updating. The index is held
 * locally in index_ and uploaded whole, so an upload fetches it once beforehand. Deleting and
 * locking change the local index first and undo that when a request fails.
 */
#include "online/cloudsave/InternalGameSavingManager.h"

#include <algorithm>
#include <utility>

#include "common/utils/Utils.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/files/SettingsFile.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/TaskSource.h"
#include "engine/web/SecureAddress.h"
#include "engine/web/WebRequest.h"
#include "framework/json/JsonUtils.h"
#include "framework/scope/ILifeScope.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/json/JsonSettings.h"

namespace Marovia {

namespace {

// Empty until Current loads the file or Override sets a value.
struct InternalSavingSettingsHolder {
  std::optional<InternalGameSavingSettings> settings;
};

// The reader below starts from the default settings and reports problems through its error text
// instead of failing.
InternalGameSavingSettings LoadInternalSavingSettings() {
  const std::string path = engine::FileSystem::Combine(engine::Application::streamingAssetsPath(),
                                                       InternalGameSavingSettings::RelativePath);
  return engine::LoadSettingsFile<InternalGameSavingSettings>(
      "InternalGameSavingSettings", path, engine::LogType::Warning, "what cannot be read keeps its default",
      [](const std::string& text, std::string& error) {
        InternalGameSavingSettings s;
        error = sys::ReadSettings(text, s).Describe();
        while (!s.ReposApiBaseUrl.empty() && s.ReposApiBaseUrl.back() == '/') s.ReposApiBaseUrl.pop_back();
        // The access token travels on it.
        if (!s.ReposApiBaseUrl.empty() && !engine::IsHttpsAddress(s.ReposApiBaseUrl)) {
          // Both problems can occur in one file, so the second is appended to the first.
          if (!error.empty()) error += "; ";
          error += "'ReposApiBaseUrl' is not an https address";
          // Only the address goes back to its default; the owner, name and token that were read
          // stay.
          s.ReposApiBaseUrl = InternalGameSavingSettings{}.ReposApiBaseUrl;
        }
        return s;
      });
}

// The path is inserted unescaped because its slashes separate segments, so callers escape what
// they put into it. With the default owner and name, the index ends in
// "/api/v5/repos/tester/marovia-saves/contents/FileNames.json".
std::string SnapshotContentsUrl(const std::string& path) {
  const InternalGameSavingSettings& s = InternalGameSavingSettings::Current();
  return s.ReposApiBaseUrl + "/api/v5/repos/" + engine::WebRequest::EscapeURL(s.ReposOwner) + "/" +
         engine::WebRequest::EscapeURL(s.ReposName) + "/contents/" + path;
}

}  // namespace

// The file is read on the first call and the result kept, so a later change to the file is not
// noticed.
const InternalGameSavingSettings& InternalGameSavingSettings::Current() {
  auto& h = sys::Singleton<InternalSavingSettingsHolder>::I();
  if (!h.settings) h.settings = LoadInternalSavingSettings();
  return *h.settings;
}

// Stores the settings as given. The trimming of trailing slashes and the https test belong to
// loading, so a base address passed here must already have the right form.
void InternalGameSavingSettings::Override(InternalGameSavingSettings settings) {
  sys::Singleton<InternalSavingSettingsHolder>::I().settings = std::move(settings);
}

SYS_JSON_DEFINE(InternalGameSavingFileInfo)

// ---- result ----

std::string InternalGameSavingResult::Sha() const {
  // Empty for a 404 too, since Send attaches no object then. CreateOrUpdateFileBody relies on that
  // to see that the file does not exist yet.
  if (!ContentDic || !ContentDic->is_object()) return {};
  auto it = ContentDic->find("sha");
  return it != ContentDic->end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The text is still Base64 as the service sent it; ReadIndex does the decoding for the index.
std::optional<std::string> InternalGameSavingResult::Content() const {
  if (!ContentDic || !ContentDic->is_object()) return std::nullopt;
  auto it = ContentDic->find("content");
  if (it == ContentDic->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// A failure whose answer held no readable message ends right after the colon.
std::string InternalGameSavingResult::ShowMsg() const { return Result ? "成功" : "失败:" + ErrMessage; }

// Result stays false and StatusCode 0, as after a connection error, so a refusal differs from that
// only by its message.
InternalGameSavingResult InternalGameSavingResult::Failure(std::string message) {
  InternalGameSavingResult r;
  r.ErrMessage = std::move(message);
  return r;
}

// ---- manager ----

InternalGameSavingManager::InternalGameSavingManager() = default;
InternalGameSavingManager::~InternalGameSavingManager() = default;

// Both pointers are borrowed from the scope and may stay null. Uploading refuses without the cloud
// save and records level 0 without the save model.
void InternalGameSavingManager::OnInit() {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    remote_ = scope->Get<RemoteGameSavingManager>(false);
    saveModel_ = scope->Get<MaroviaSaveModel>(false);
  }
}

// The name last remembered by an upload or a download, kept in the preferences and so across
// restarts.
std::string InternalGameSavingManager::CurSavedFileName() const {
  return engine::PlayerPrefs::GetString(CurInternalGameSavingNameKey, "");
}

std::string InternalGameSavingManager::SavedFileHttpUrl(const std::string& name) {
  // The name is one path segment: a "/" or ".." in it cannot reach another file.
  return SnapshotContentsUrl(std::string(ReposSaveDir) + "/" + engine::WebRequest::EscapeURL(name) + ".json");
}

std::string InternalGameSavingManager::FileNamesHttpUrl() {
  return SnapshotContentsUrl(std::string(ReposSavedFileNamePath) + ".json");
}

// The timeout counts for one request, not for an operation. A first upload makes five: the index
// fetch, then a read and a write for the snapshot and again for the index, so it may take up to 5
// x 15 = 75 seconds.
std::shared_ptr<engine::WebRequest> InternalGameSavingManager::NewRequest(const std::string& address,
                                                                          const std::string& method) const {
  auto request = engine::WebRequest::Create(address, method);
  request->SetTimeout(TimeoutSeconds);
  request->SetDownloadBuffer();
  const std::string& ca = InternalGameSavingSettings::Current().caFile;
  if (!ca.empty()) request->SetCaFile(ca);
  return request;
}

// Example: {"messages":["a","b"]} gives "a, b" and {"messages":"a"} gives "a". A body that is not
// a JSON object gives an empty text.
std::string InternalGameSavingManager::ParsingErrMsg(const std::string& body) {
  const sys::Json json = sys::TryParseJson(body);
  if (!json.is_object()) return {};
  auto it = json.find("messages");
  if (it == json.end()) return {};
  std::string joined;
  // The separator depends on the text so far, not on the position, so an empty first message
  // leaves no leading comma. Messages that are not strings are shown as their JSON.
  auto add = [&joined](const sys::Json& m) {
    if (!joined.empty()) joined += ", ";
    joined += m.is_string() ? m.get<std::string>() : m.dump();
  };
  if (it->is_array()) {
    for (const sys::Json& m : *it) add(m);
  } else {
    add(*it);
  }
  return joined;
}

// The flag readContent separates reads from edits: a read keeps the JSON body and accepts a
// missing file, while an edit reports just its status and error text.
engine::Task<InternalGameSavingResult> InternalGameSavingManager::Send(std::shared_ptr<engine::WebRequest> request,
                                                                       bool readContent) {
  engine::TaskSource<Result> source;
  engine::Task<Result> task = source.task();
  // The handler holds the request, which keeps it alive until the answer has been read.
  request->SendWebRequest()->OnCompleted([source, request, readContent](engine::AsyncOperation&) mutable {
    Result r;
    const int64_t status = request->responseCode();
    // The second test catches requests that ended without an HTTP status. They have no body to
    // take a message from, so the transport's own error text is used.
    if (request->result() == engine::WebRequestResult::ConnectionError ||
        (request->result() != engine::WebRequestResult::Success && status == 0)) {
      r.ErrMessage = request->error();
    } else if (readContent) {
      if (status == 200) {
        r.Result = true;
        r.StatusCode = 200;
        // A body that is not an object still counts as success but leaves ContentDic null, so
        // callers must test for it.
        sys::Json json = sys::TryParseJson(request->text().value_or(""));
        if (json.is_object()) r.ContentDic = std::make_shared<sys::Json>(std::move(json));
      } else if (status == 404) {
        // A missing file is an answer, not a failure: this is how a new snapshot or the first
        // index gets created. A caller that needs the file must look at the content, not just at
        // Result.
        r.Result = true;
        r.StatusCode = 404;
      } else {
        // StatusCode stays 0 on this path, unlike for edits.
        r.ErrMessage = ParsingErrMsg(request->text().value_or(""));
      }
    } else {
      // 201 is the status for a newly created file, 200 for a change to an existing one.
      r.StatusCode = static_cast<int32_t>(status);
      r.Result = status == 200 || status == 201;
      if (!r.Result) r.ErrMessage = ParsingErrMsg(request->text().value_or(""));
    }
    source.SetResult(std::move(r));
  });
  return tasks_.Run(std::move(task));
}

// RemoteGameSavingManager passes false for cloud copies: their address comes from a listing, and
// the repository's token must not be sent there.
engine::Task<InternalGameSavingResult> InternalGameSavingManager::GetFileContent(std::string address, bool needToken) {
  auto request = NewRequest(address, "GET");
  if (needToken) request->SetRequestHeader("Authorization", "Bearer " + InternalGameSavingSettings::Current().AccessToken);
  return Send(std::move(request), true);
}

// Not a coroutine: the body is turned into bytes before this returns, so the shared requestBody_
// is free again for the next call even while this request is under way.
engine::Task<InternalGameSavingResult> InternalGameSavingManager::ReqEditFile(std::string method, std::string address,
                                                                              std::string json, std::string sha) {
  requestBody_.Clear();
  requestBody_["message"] = "commit";
  // A deletion passes no json and a creation no sha; the member is then left out of the body.
  if (!json.empty()) requestBody_["content"] = Utils::StringToBase64(json);
  requestBody_["access_token"] = InternalGameSavingSettings::Current().AccessToken;
  if (!sha.empty()) requestBody_["sha"] = sha;
  auto request = NewRequest(address, method);
  request->SetRequestHeader("Content-Type", "application/json; charset=utf-8");
  const std::string body = Vosk::JsonUtils::ToJson(requestBody_);
  request->SetUploadData(std::vector<uint8_t>(body.begin(), body.end()));
  return Send(std::move(request), false);
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::CreateOrUpdateFile(std::string address,
                                                                                     std::string json) {
  return tasks_.Run(CreateOrUpdateFileBody(std::move(address), std::move(json)));
}

// The arguments are taken by value because the coroutine goes on after its caller's strings may be
// gone.
engine::Task<InternalGameSavingResult> InternalGameSavingManager::CreateOrUpdateFileBody(std::string address,
                                                                                         std::string json) {
  Result found = co_await GetFileContent(address, true);
  // Without a clear answer it is unknown whether the file exists, so nothing is written.
  if (!found.Result) co_return found;
  const std::string sha = found.Sha();
  // No sha means there is nothing to replace, so the file is created with POST; otherwise PUT
  // names the version it replaces.
  if (sha.empty()) co_return co_await ReqEditFile("POST", address, json, "");
  co_return co_await ReqEditFile("PUT", address, json, sha);
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::ReqFileNames() {
  return tasks_.Run(ReqFileNamesBody());
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::ReqFileNamesBody() {
  Result r = co_await GetFileContent(FileNamesHttpUrl(), true);
  if (!r.Result) co_return r;
  // Also set after a 404: a repository without an index counts as fetched, and the first upload
  // creates it.
  IsDownloadFileNames = true;
  if (std::optional<std::string> content = r.Content()) {
    // An index that does not read keeps the local one: uploading over it would drop its entries.
    if (std::optional<Index> fetched = ReadIndex(*content)) index_ = std::move(*fetched);
  }
  co_return r;
}

std::optional<InternalGameSavingManager::Index> InternalGameSavingManager::ReadIndex(const std::string& content) {
  const sys::Json json = sys::TryParseJson(Utils::Base64ToString(content));
  // Covers both bad Base64 and bad JSON, as far as neither yields an object.
  if (!json.is_object()) return std::nullopt;
  try {
    Index fetched;
    // The conversion can throw on members of the wrong type; the catch turns that into "not read",
    // which keeps the exception out of the coroutine.
    sys::FromJson(json, fetched);
    return fetched;
  } catch (const std::exception& e) {
    engine::Debug::LogWarning(std::string("[InternalGameSaving] the index was not read: ") + e.what());
    return std::nullopt;
  }
}

// The result refers to list_, which the next call refills, so a caller that wants the locked and
// the unlocked list together must copy the first. The entries themselves are shared with the
// index.
const std::vector<std::shared_ptr<InternalGameSavingFileInfo>>& InternalGameSavingManager::GetFileNames(bool isLock) {
  list_.clear();
  for (const auto& [name, info] : index_)
    if (info && info->IsLocked == isLock) list_.push_back(info);
  // Stable, so equal levels keep the index's order: levels 5, 3, 5 come out as 3, then the two
  // fives as they stood.
  std::stable_sort(list_.begin(), list_.end(), [](const auto& a, const auto& b) { return a->Lv < b->Lv; });
  return list_;
}

std::string InternalGameSavingManager::IndexJson() const { return Vosk::JsonUtils::ToJson(index_); }

engine::Task<InternalGameSavingResult> InternalGameSavingManager::CreateOrUpdateSaveFile(std::string name) {
  return tasks_.Run(CreateOrUpdateSaveFileBody(std::move(name)));
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::CreateOrUpdateSaveFileBody(std::string name) {
  // The index is uploaded whole later on; starting from an unfetched one would drop the entries
  // already in the repository and miss their locks.
  if (!IsDownloadFileNames) {
    Result fetched = co_await ReqFileNames();
    if (!fetched.Result) co_return fetched;
  }
  // Find gives a pointer to the stored pointer, so both are tested before the flag is read.
  if (const auto* known = index_.Find(name); known && *known && (*known)->IsLocked)
    co_return Result::Failure(LockedMessage);
  if (!remote_) co_return Result::Failure("no cloud save");
  // Built after the fetch, so the snapshot holds the game as it is now, not as it was when the
  // operation began.
  const std::string json = remote_->GetInternalDataJson();
  // The snapshot goes before the index, so that the index never gains a name whose file failed to
  // upload.
  Result written = co_await CreateOrUpdateFile(SavedFileHttpUrl(name), json);
  if (!written.Result) co_return written;
  // Replaces any earlier entry of that name, with the new level and no lock.
  index_[name] = std::make_shared<InternalGameSavingFileInfo>(name, saveModel_ ? saveModel_->GetLv() : 0);
  Result indexed = co_await CreateOrUpdateFile(FileNamesHttpUrl(), IndexJson());
  // The name is remembered only when both files were written.
  if (indexed.Result) engine::PlayerPrefs::SetString(CurInternalGameSavingNameKey, name);
  co_return indexed;
}

// Fetches only. The caller decodes Content(), which is absent when the file was not found, and
// applies it.
engine::Task<InternalGameSavingResult> InternalGameSavingManager::DownloadSaveFile(std::string name) {
  Result r = co_await GetFileContent(SavedFileHttpUrl(name), true);
  if (r.Result) engine::PlayerPrefs::SetString(CurInternalGameSavingNameKey, name);
  co_return r;
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::DeleteSaveFile(
    std::shared_ptr<InternalGameSavingFileInfo> info) {
  return tasks_.Run(DeleteSaveFileBody(std::move(info)));
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::DeleteSaveFileBody(
    std::shared_ptr<InternalGameSavingFileInfo> info) {
  if (!info) co_return Result::Failure("no snapshot");
  if (info->IsLocked) co_return Result::Failure(LockedMessage);
  // Copied so that the name stays the same across the awaits below, whatever happens to the entry.
  const std::string name = info->Name;
  std::shared_ptr<InternalGameSavingFileInfo> kept;
  // The caller's entry may be older than the index's, because a fetch replaces the index with new
  // objects. The index's own entry is the one to put back.
  if (auto* known = index_.Find(name)) kept = *known;
  index_.Remove(name);
  // Every failure below puts the entry back.
  const std::shared_ptr<InternalGameSavingFileInfo> back = kept ? kept : info;
  Result indexed = co_await CreateOrUpdateFile(FileNamesHttpUrl(), IndexJson());
  if (!indexed.Result) {
    index_[name] = back;
    co_return indexed;
  }
  // The deletion needs the file's current sha, which only a read supplies.
  Result found = co_await GetFileContent(SavedFileHttpUrl(name), true);
  if (!found.Result) {
    index_[name] = back;
    co_return found;
  }
  Result deleted = co_await ReqEditFile("DELETE", SavedFileHttpUrl(name), "", found.Sha());
  if (!deleted.Result) index_[name] = back;
  co_return deleted;
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::SetLockFile(
    std::shared_ptr<InternalGameSavingFileInfo> info) {
  return tasks_.Run(SetLockFileBody(std::move(info)));
}

engine::Task<InternalGameSavingResult> InternalGameSavingManager::SetLockFileBody(
    std::shared_ptr<InternalGameSavingFileInfo> info) {
  if (!info) co_return Result::Failure("no snapshot");
  // Example: an unlocked entry becomes true in both objects; when the upload fails, the caller's
  // goes back to false and the index's copy follows it.
  const bool was = info->IsLocked;
  std::shared_ptr<InternalGameSavingFileInfo> local;
  // Looked up by name because the caller may hold an entry from before the last fetch, no longer
  // the object that IndexJson writes.
  if (auto* known = index_.Find(info->Name)) local = *known;
  info->IsLocked = !was;
  // The index written is the local one: its entry carries the new flag too.
  if (local) local->IsLocked = info->IsLocked;
  Result r = co_await CreateOrUpdateFile(FileNamesHttpUrl(), IndexJson());
  if (!r.Result) info->IsLocked = was;
  if (local) local->IsLocked = info->IsLocked;
  co_return r;
}

}  // namespace Marovia
