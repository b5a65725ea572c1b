/*
 * Keeps track of which content packs lie on the device and fetches missing ones from the
 * platform's store or as zip archives over HTTP. DownloadAsset is the common entry: it enters the
 * pack in the downloading table, picks the source and starts the transfer. Both routes copy the
 * files into a folder named by pack and app version, save the cache record, and end in
 * HandleDownloadSuccess or HandleDownloadFailed, which clear the table and tell the listeners. The
 * loading panel's chain and the background queue each start their next pack from a successful end.
 * OnInit must run first, as it builds the name tables and the record.
 */
#include "online/assetpack/RemoteAssetPackMgr.h"

#include <algorithm>

#include "common/bridges/AdRecords.h"
#include "common/bridges/Pexo.h"
#include "common/enums/Const.h"
#include "common/events/LNotificationCenter.h"
#include "common/utils/Utils.h"
#include "data/records/ProfileRecords.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileTree.h"
#include "engine/routine/Waits.h"
#include "engine/web/WebRequest.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/FileUtils.h"
#include "framework/storage/StorageSystem.h"
#include "platform/android/AssetPackDelivery.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

// An archive download is bounded as a whole too, generously: it is the largest transfer.
constexpr int32_t kArchiveTimeoutSeconds = 30 * 60;

// OnInit registers the answers under these two keys, so code without a pointer to the manager can
// ask whether a pack is present and where it lies.
constexpr const char* AssetPackDownloadedKey = "IsAssetPackDownloaded";
constexpr const char* AssetPackPathKey = "GetAssetPackPath";
constexpr float NetworkCheckInterval = 3.0f;
// The URL check and the remote bundle list give up after this long (seconds).
constexpr int32_t CheckTimeoutSeconds = 10;

// Holds the HTTP route's archive and its unpacked files until they are copied into the content
// folder.
std::string TempFolder() { return engine::FileSystem::Combine(engine::Application::persistentDataPath(), "Temp"); }

void Warn(const std::string& text) { engine::Debug::LogWarning("RemoteAssetPackMgr: " + text); }

}  // namespace

IContentPacks* IContentPacks::In(Vosk::ILifeScope* scope, bool findInParent) {
  return scope ? scope->Get<RemoteAssetPackMgr>(findInParent) : nullptr;
}

bool IContentPacks::PacksOff() { return RemoteAssetPackModel::Config().DisableRemoteAsset(); }

bool IContentPacks::DownloadsInBackground() { return RemoteAssetPackModel::Config().IsBackgroundDownload; }

RemoteAssetPackMgr::RemoteAssetPackMgr() = default;
RemoteAssetPackMgr::~RemoteAssetPackMgr() = default;

std::string RemoteAssetPackMgr::ContentFolder() { return Vosk::FileUtils::RemoteAssetFolder(); }

// Drops the dots, so "1.2.3" gives "123". It names the version folder inside a pack's folder, so a
// new app version copies into a new one.
std::string RemoteAssetPackMgr::VersionDigits() {
  std::string v = engine::Application::version();
  v.erase(std::remove(v.begin(), v.end(), '.'), v.end());
  return v;
}

void RemoteAssetPackMgr::OnInit() {
  _storageSystem = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  // A missing or unreadable record is a new, empty one.
  auto cache = Vosk::FileUtils::ReadData<std::shared_ptr<AssetDeliveryCache>>(AssetDeliveryCachePath,
                                                                              Vosk::ESaveMode::RemoteAsset,
                                                                              Vosk::EEncrypt::None);
  _assetDeliveryCache = cache ? cache : std::make_shared<AssetDeliveryCache>();
  // Builds both directions of the type and name mapping. None is left out, so its name is looked
  // up as an empty string, which other methods read as "no pack".
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>()) {
    if (type == AssetDeliveryType::None) continue;
    _assetPackNameDic[type] = sys::EnumToString(type);
    _assetDeliveryTypeDic[sys::EnumToString(type)] = type;
  }
  // The name map is ordered by type number: that is the background order.
  _sortPackNames.clear();
  for (const auto& [type, name] : _assetPackNameDic) _sortPackNames.push_back(name);
  _assetBundlesDataDic = RemoteAssetPackModel::BuiltInBundles();
  _assetPacksUrlDic = RemoteAssetPackModel::BuiltInUrls();
  // The newest manager answers; a disposed one answers nothing of its own.
  std::weak_ptr<bool> alive = _alive;
  // Handlers of an earlier manager are taken off before this one's are added under the same keys.
  LNotificationCenter::I().Remove(AssetPackDownloadedKey);
  LNotificationCenter::I().Remove(AssetPackPathKey);
  LNotificationCenter::I().Add(AssetPackDownloadedKey, std::function<std::any(const sys::Args&)>([this, alive](const sys::Args& a) {
    // The handler holds a plain pointer to the manager, so the token is tested before any member
    // is touched.
    if (alive.expired()) return std::any();
    return std::any(IsDownload(sys::ArgAt<std::string>(a, 0)));
  }));
  LNotificationCenter::I().Add(AssetPackPathKey, std::function<std::any(const sys::Args&)>([this, alive](const sys::Args& a) {
    if (alive.expired()) return std::any();
    return std::any(GetAssetPackPath(sys::ArgAt<std::string>(a, 0)));
  }));
}

void RemoteAssetPackMgr::Update(float) {
  // Routines that ended are freed here, outside their own frames.
  _finishedRoutines.clear();
}

// Both branches write the same path with the same save mode and no encryption, matching what
// OnInit reads, so the record is found again whichever branch wrote it.
void RemoteAssetPackMgr::SaveCache() {
  if (_storageSystem) {
    _storageSystem->SaveData(AssetDeliveryCachePath, *_assetDeliveryCache, Vosk::ESaveMode::RemoteAsset,
                             Vosk::EEncrypt::None);
  } else {
    Vosk::FileUtils::SaveData(AssetDeliveryCachePath, *_assetDeliveryCache, Vosk::ESaveMode::RemoteAsset,
                              Vosk::EEncrypt::None);
  }
}

// ---- presence ----

bool RemoteAssetPackMgr::IsKnownPack(const std::string& name) const { return _assetDeliveryTypeDic.count(name) > 0; }

// The path comes from a saved file and is later joined into folder names, so its form is checked
// first. For the pack Remote_Floor2, "Remote_Floor2/123" passes, while "Remote_Floor2/",
// "Remote_Floor2/.." and "Remote_Floor3/123" do not.
bool RemoteAssetPackMgr::IsSoundPackPath(const std::string& name, const std::string& path) const {
  // pack + "/" + one version segment, as the unpack steps build it.
  if (!IsKnownPack(name) || path.size() <= name.size() + 1 || path.compare(0, name.size() + 1, name + "/") != 0)
    return false;
  const std::string version = path.substr(name.size() + 1);
  return version != "." && version != ".." && version.find_first_of("/\\") == std::string::npos;
}

// A type without a name, such as None, gives an empty name and so counts as downloaded.
bool RemoteAssetPackMgr::IsDownload(AssetDeliveryType type) {
  if (RemoteAssetPackModel::Config().DisableRemoteAsset()) return true;
  return IsDownload(GetAssetPackName(type));
}

// Not a pure query: an entry whose folder is gone is removed and the record saved. With remote
// content off, or for an empty name, the answer is true without a look at the record.
bool RemoteAssetPackMgr::IsDownload(const std::string& packName) {
  if (packName.empty() || RemoteAssetPackModel::Config().DisableRemoteAsset()) return true;
  // A pack in transfer is not ready even if an older folder of it still exists, because the copy
  // step may be replacing those files.
  if (_downloadingAssetPackNameDic.ContainsKey(packName)) return false;
  auto* entry = _assetDeliveryCache->AssetPackDic.Find(packName);
  // An entry can exist without a path, since AddCacheFromGp creates it before it knows the
  // delivered folder. Such an entry counts as not downloaded but is kept.
  if (!entry || !*entry || !(*entry)->AssetPackPath) return false;
  if (IsSoundPackPath(packName, *(*entry)->AssetPackPath) &&
      engine::FileSystem::DirectoryExists(engine::FileSystem::Combine(ContentFolder(), *(*entry)->AssetPackPath)))
    return true;
  // The folder is gone (or the entry names none of ours): forget it.
  _assetDeliveryCache->AssetPackDic.Remove(packName);
  SaveCache();
  return false;
}

// Floors without a pack of their own give None, which IsDownloadByFloorId turns into "present", so
// only floors -1, 2 and 3 can be held back by a download.
AssetDeliveryType RemoteAssetPackMgr::QueryAssetDeliveryTypeByFloorId(int32_t floorId) {
  switch (floorId) {
    case -1:
      return AssetDeliveryType::Remote_LowerHold;
    case 2:
      return AssetDeliveryType::Remote_Floor2;
    case 3:
      return AssetDeliveryType::Remote_Floor3;
    default:
      return AssetDeliveryType::None;
  }
}

bool RemoteAssetPackMgr::IsDownloadByFloorId(int32_t floorId) {
  const AssetDeliveryType type = QueryAssetDeliveryTypeByFloorId(floorId);
  return type == AssetDeliveryType::None || IsDownload(type);
}

bool RemoteAssetPackMgr::IsRemotePort(PortType port) const {
  const auto id = static_cast<int32_t>(port);
  return id != 500005 && id != 500006;
}

// The downloading table is asked first, because IsDownload answers false for a running transfer
// and would make it look not started. A source is given only while downloading; a complete pack
// reports None.
std::pair<AssetDownloadStatus, RemoteAssetType> RemoteAssetPackMgr::QueryDownloadStatus(const std::string& packName) {
  if (const RemoteAssetType* source = _downloadingAssetPackNameDic.Find(packName))
    return {AssetDownloadStatus::Downloading, *source};
  return {IsDownload(packName) ? AssetDownloadStatus::Complete : AssetDownloadStatus::NotStarted, RemoteAssetType::None};
}

std::pair<AssetDownloadStatus, RemoteAssetType> RemoteAssetPackMgr::QueryDownloadStatus(AssetDeliveryType type) {
  if (RemoteAssetPackModel::Config().DisableRemoteAsset() || type == AssetDeliveryType::None)
    return {AssetDownloadStatus::Complete, RemoteAssetType::None};
  return QueryDownloadStatus(GetAssetPackName(type));
}

std::pair<bool, RemoteAssetType> RemoteAssetPackMgr::IsDownloading(AssetDeliveryType type) const {
  if (const RemoteAssetType* source = _downloadingAssetPackNameDic.Find(GetAssetPackName(type))) return {true, *source};
  return {false, RemoteAssetType::None};
}

std::string RemoteAssetPackMgr::GetAssetPackName(AssetDeliveryType type) const {
  auto it = _assetPackNameDic.find(type);
  return it == _assetPackNameDic.end() ? std::string() : it->second;
}

AssetDeliveryType RemoteAssetPackMgr::GetAssetDeliveryType(const std::string& name) const {
  auto it = _assetDeliveryTypeDic.find(name);
  return it == _assetDeliveryTypeDic.end() ? AssetDeliveryType::None : it->second;
}

// Builds the path from the record alone, without looking at the disk or the downloading table; ask
// IsDownload first when the files must be there. An absent or ill-formed entry gives an empty
// string.
std::string RemoteAssetPackMgr::GetAssetPackPath(const std::string& packName) const {
  const auto* entry = _assetDeliveryCache->AssetPackDic.Find(packName);
  if (!entry || !*entry || !(*entry)->AssetPackPath || !IsSoundPackPath(packName, *(*entry)->AssetPackPath)) return "";
  return engine::FileSystem::Combine(ContentFolder(), *(*entry)->AssetPackPath);
}

// The pointer belongs to the cache and is null for an unknown pack. Removing the entry, as
// IsDownload can do, may end its life, so do not keep it.
const AssetDeliveryCacheInfo* RemoteAssetPackMgr::GetAssetDeliveryCacheInfo(AssetDeliveryType type) const {
  const auto* entry = _assetDeliveryCache->AssetPackDic.Find(GetAssetPackName(type));
  return entry ? entry->get() : nullptr;
}

std::vector<std::string> RemoteAssetPackMgr::GetLocalAssetBundlesHashList(const std::string& packName) const {
  if (!_assetBundlesDataDic) return {};
  auto it = _assetBundlesDataDic->find(packName);
  return it == _assetBundlesDataDic->end() ? std::vector<std::string>{} : it->second;
}

// A pack is current when its folder exists and its recorded hashes match the built-in list in any
// order: held {a, b} matches expected {b, a}, but {a, c} asks for an update. The hashes are those
// written at download time; the files themselves are not hashed here.
bool RemoteAssetPackMgr::IsPackNeedUpdate(const std::string& packName) {
  if (!IsDownload(packName)) return true;
  const auto* entry = _assetDeliveryCache->AssetPackDic.Find(packName);
  if (!entry || !*entry) return true;
  const std::vector<std::string> expected = GetLocalAssetBundlesHashList(packName);
  const std::vector<std::string>& held = (*entry)->FileHashList;
  if (held.size() != expected.size()) return true;
  for (const std::string& h : expected)
    if (std::find(held.begin(), held.end(), h) == held.end()) return true;
  return false;
}

// The result follows the name map, so packs come in type order and the loading panel's chain
// fetches them in that order.
std::vector<std::string> RemoteAssetPackMgr::FindNeedDownloadPackIds() {
  std::vector<std::string> ids;
  for (const auto& [type, name] : _assetPackNameDic)
    if (IsPackNeedUpdate(name)) ids.push_back(name);
  return ids;
}

// Tells whether the loading panel has to fetch packs first. Only a returning player or one with
// restored data is asked to; for anyone else the answer is no even when packs are missing. Without
// storage only the restored-data test can qualify the player.
bool RemoteAssetPackMgr::IsOldUserNeedDownload() {
  if (RemoteAssetPackModel::Config().DisableRemoteAsset()) return false;
  bool oldUser = false;
  if (_storageSystem) {
    auto user = _storageSystem->ReadData<std::shared_ptr<UserData>>(MaroviaCommon::Const::UserDataPath);
    oldUser = user && user->OldUser(engine::Application::version());
  }
  if (!oldUser && !Utils::IsUserRestoreData()) return false;
  return !FindNeedDownloadPackIds().empty();
}

// ---- the loading panel's download ----

void RemoteAssetPackMgr::RemoveOldPack(const std::string& name) {
  if (RemoteAssetPackModel::Config().DisableRemoteAsset()) return;
  const auto* entry = _assetDeliveryCache->AssetPackDic.Find(name);
  if (!entry) return;
  // Only a folder of ours is deleted; an entry naming anything else is just forgotten.
  const std::string folder = GetAssetPackPath(name);
  // Deletes the pack's whole folder, not just the recorded version: for "Remote_Floor2/123"
  // everything under Remote_Floor2 goes, including folders left by other app versions.
  if (!folder.empty()) engine::FileSystem::DeleteDirectory(engine::FileSystem::Combine(ContentFolder(), name));
  _assetDeliveryCache->AssetPackDic.Remove(name);
  SaveCache();
}

// Fixes the list of packs once and downloads them one after another. With nothing to fetch, the
// result callback gets true at once and no progress is reported.
void RemoteAssetPackMgr::OldUserBeginDownload(std::function<void(float)> progress, std::function<void(bool)> result) {
  _oldUserDownloadPackIds = FindNeedDownloadPackIds();
  _oldUserCompletePackIds.clear();
  _oldUserProgressCb = std::move(progress);
  _oldUserResultCb = std::move(result);
  if (_oldUserDownloadPackIds.empty()) {
    // Called through a copy, because the callback may lead to the stored one being replaced or
    // cleared while it runs.
    if (auto cb = _oldUserResultCb) cb(true);
    return;
  }
  OldUserDownloadNext();
}

// Takes the first listed pack not yet completed, removes its old files and starts it; its success
// callback calls this method again until the list is done. One failure ends the chain, but packs
// finished earlier stay in the cache, so a retry lists only what is still needed.
void RemoteAssetPackMgr::OldUserDownloadNext() {
  std::string next;
  for (const std::string& id : _oldUserDownloadPackIds) {
    if (std::find(_oldUserCompletePackIds.begin(), _oldUserCompletePackIds.end(), id) == _oldUserCompletePackIds.end()) {
      next = id;
      break;
    }
  }
  if (next.empty()) return;
  RemoveOldPack(next);
  const float n = static_cast<float>(_oldUserDownloadPackIds.size());
  const float k = static_cast<float>(_oldUserCompletePackIds.size());
  // DownloadAsset copies this flag into the request as passThrough, which lets a store completion
  // without a folder count as success. It is set only around the call, so downloads started
  // elsewhere do not get it.
  _oldUserStarting = true;
  DownloadAsset(
      next, RemoteAssetType::Gp, false,
      [this, n, k](float f) {
        // Overall progress is the finished packs plus a share of the running one: with 4 packs, 1
        // done and the next at 0.5, it is 0.25 + 0.125 = 0.375.
        if (auto cb = _oldUserProgressCb) cb(k / n + f / n);
      },
      [this, next](bool ok) {
        if (!ok) {
          if (auto cb = _oldUserResultCb) cb(false);
          return;
        }
        _oldUserCompletePackIds.push_back(next);
        // The finished share shows at once, before the next pack's first report.
        if (auto cb = _oldUserProgressCb)
          cb(static_cast<float>(_oldUserCompletePackIds.size()) / static_cast<float>(_oldUserDownloadPackIds.size()));
        if (_oldUserCompletePackIds.size() < _oldUserDownloadPackIds.size()) {
          // Starting the next pack from inside the callback works because HandleDownloadSuccess
          // has already taken the finished one out of the downloading table.
          OldUserDownloadNext();
        } else if (auto cb = _oldUserResultCb) {
          cb(true);
        }
      });
  _oldUserStarting = false;
}

// ---- background and level-up downloads ----

void RemoteAssetPackMgr::StartDownloadBackground() {
  if (RemoteAssetPackModel::Config().DisableRemoteAsset()) return;
  _needCheck = false;
  for (const std::string& name : _sortPackNames) {
    if (QueryDownloadStatus(name).first != AssetDownloadStatus::NotStarted) continue;
    DownloadAsset(name, RemoteAssetType::Gp, true, nullptr, nullptr);
    return;
  }
}

// Retries the queue after a background failure, which sets the flag; StartDownloadBackground
// clears it again.
void RemoteAssetPackMgr::CheckDownload(LTimerInfo&) {
  if (_needCheck) StartDownloadBackground();
}

// Starts the packs whose rules list exactly this level; a level skipped over triggers nothing. A
// pack already coming over HTTP or already present is left alone, while a running store transfer
// is given up for a new request that asks for HTTP.
void RemoteAssetPackMgr::CheckPreDownload(int32_t lv) {
  const RemoteAssetPackConfig& config = RemoteAssetPackModel::Config();
  if (config.DisableRemoteAsset()) return;
  std::vector<AssetDeliveryType> due;
  for (const RemoteAssetPreDownloadInfo& rule : config.RemoteAssetPreDownloadInfos) {
    if (std::find(rule.Lvs.begin(), rule.Lvs.end(), lv) != rule.Lvs.end()) due.push_back(rule.AssetDeliveryType_);
  }
  for (AssetDeliveryType type : due) {
    const std::string name = GetAssetPackName(type);
    if (name.empty()) continue;
    const auto [status, source] = QueryDownloadStatus(name);
    if (status == AssetDownloadStatus::Downloading && source == RemoteAssetType::Gp) {
      // Takes the pack out of the downloading table, without which the DownloadAsset call below
      // would return at once.
      CancelGpDownload(type);
    } else if (status != AssetDownloadStatus::NotStarted) {
      continue;
    }
    // Recorded as downloading like any other transfer, so a second request joins it.
    DownloadAsset(name, RemoteAssetType::FireBase, false, nullptr, nullptr);
  }
}

// Ends a store transfer without calling its own callbacks: the blank request has none and is not a
// background one. A result listener for the pack is still told NotStarted.
void RemoteAssetPackMgr::CancelGpDownload(AssetDeliveryType type) {
  const std::string name = GetAssetPackName(type);
  if (name.empty()) return;
  // Erased before the store is told to cancel, so that the store's own report of the cancellation
  // finds no live request and does not end the download a second time.
  _gpRequests.erase(name);
  HandleDownloadFailed(RemoteAssetType::Gp, name, std::make_shared<Request>());
  platform::AssetPackDelivery::CancelAssetPackDownload(name);
}

// ---- starting a download ----

void RemoteAssetPackMgr::DownloadAsset(AssetDeliveryType type, RemoteAssetType requested, bool background,
                                       std::function<void(float)> progress, std::function<void(bool)> result) {
  DownloadAsset(GetAssetPackName(type), requested, background, std::move(progress), std::move(result));
}

void RemoteAssetPackMgr::DownloadAsset(const std::string& packName, RemoteAssetType requested, bool background,
                                       std::function<void(float)> progress, std::function<void(bool)> result) {
  const RemoteAssetPackConfig& config = RemoteAssetPackModel::Config();
  // With remote content off, or when the pack is already downloading, the call returns without
  // using either callback; only an unknown name is answered with false.
  if (config.DisableRemoteAsset() || _downloadingAssetPackNameDic.ContainsKey(packName)) return;
  if (!IsKnownPack(packName)) {
    Warn("no content pack is named " + packName);
    if (result) result(false);
    return;
  }
  RemoteAssetType source = config.RemoteAssetType_();
  // The requested source counts only in mixed mode. If the settings name a single source, that one
  // is used, so a store request under FireBase settings still goes over HTTP.
  if (source == RemoteAssetType::GpAndFireBase) source = requested == RemoteAssetType::FireBase ? RemoteAssetType::FireBase : RemoteAssetType::Gp;
  auto req = std::make_shared<Request>(Request{background, _oldUserStarting, std::move(progress), std::move(result)});
  // Entered before the transfer starts, because a start that fails at once removes the entry
  // again; added afterwards it would stay and block the pack.
  _downloadingAssetPackNameDic.Set(packName, source);
  if (source == RemoteAssetType::FireBase) {
    ForgetRoutine(packName);
    auto host = std::make_unique<engine::TaskHost>();
    engine::TaskHost* h = host.get();
    // The host is stored before the routine runs, so a routine that ends early can find it by name
    // in ForgetRoutine. The raw pointer stays valid across the move.
    _downloadCoroutineDic[packName] = std::move(host);
    (void)h->Run(DownloadAssetPackFromHttp(packName, req));
  } else {
    DownloadAssetPackFromGp(packName, req);
  }
}

// Tells the result listener once per transfer that the download runs. While no listener is
// registered the flag stays false, so one that registers midway is still told.
void RemoteAssetPackMgr::TellDownloadingOnce(const std::string& name, bool& told) {
  if (told) return;
  auto it = _downloadResultDic.find(name);
  if (it == _downloadResultDic.end()) return;
  told = true;
  // The callback is copied because it may remove its own map entry while it runs.
  auto cb = it->second;
  cb(AssetDownloadStatus::Downloading);
}

// Serves both the listener registered for the pack and the callback of the request that started
// it, each through a copy so that it may unregister itself.
void RemoteAssetPackMgr::Progress(const std::string& name, const std::shared_ptr<Request>& req, float value) {
  if (auto it = _downloadProgressDic.find(name); it != _downloadProgressDic.end()) {
    auto cb = it->second;
    cb(value);
  }
  if (req && req->progress) {
    auto cb = req->progress;
    cb(value);
  }
}

// ---- the store ----

void RemoteAssetPackMgr::DownloadAssetPackFromGp(const std::string& name, std::shared_ptr<Request> req) {
  _gpRequests[name] = req;
  _gpNetworkTimer[name] = 0.0f;
  _gpSilentTimer[name] = 0.0f;
  _gpToldDownloading[name] = false;
  std::weak_ptr<bool> weak = _alive;
  platform::AssetPackDelivery::DownloadAssetPackAsync(name, [this, weak, name, req](const platform::AssetPackDownloadState& st) {
    if (weak.expired()) return;
    OnGpStatus(name, req, st);
  });
}

void RemoteAssetPackMgr::OnGpStatus(const std::string& name, const std::shared_ptr<Request>& req,
                                    const platform::AssetPackDownloadState& st) {
  // A transfer that was cancelled or replaced here no longer reports.
  auto live = _gpRequests.find(name);
  if (live == _gpRequests.end() || live->second != req) return;
  TellDownloadingOnce(name, _gpToldDownloading[name]);
  using S = platform::AssetPackStatus;
  switch (st.status) {
    case S::Downloading: {
      // A total of zero means the size is not known yet; it gives zero progress instead of a
      // division by zero.
      const float p = st.totalSize == 0 ? 0.0f : static_cast<float>(st.bytesDownloaded) / static_cast<float>(st.totalSize);
      _gpSilentTimer[name] = 0.0f;
      Progress(name, req, p);
      break;
    }
    case S::Completed: {
      // Erased first, so a further report of this transfer is ignored while its files are copied
      // and its callbacks run.
      _gpRequests.erase(name);
      const int added = AddCacheFromGp(name);
      // A completion without a delivered folder is let through on the loading panel only (its one
      // way on is a retry); a copy that failed is a failure everywhere.
      if (added == 2 || (added == 1 && !req->passThrough)) {
        HandleDownloadFailed(RemoteAssetType::Gp, name, req);
        return;
      }
      HandleDownloadSuccess(RemoteAssetType::Gp, name, req);
      return;
    }
    case S::Failed:
    case S::Canceled:
      _gpRequests.erase(name);
      HandleDownloadFailed(RemoteAssetType::Gp, name, req);
      return;
    case S::WaitingForWifi: {
      std::weak_ptr<bool> weak = _alive;
      // Asks for permission to use mobile data; consent leaves the transfer running and a refusal
      // ends it as failed. The answer may arrive much later, so both the manager and the request
      // are checked again.
      platform::AssetPackDelivery::RequestToUseMobileDataAsync([this, weak, name, req](bool allowed) {
        if (allowed || weak.expired()) return;
        auto it = _gpRequests.find(name);
        if (it == _gpRequests.end() || it->second != req) return;
        // Dropped before the cancel, so the resulting Canceled report does not fail the pack
        // twice.
        _gpRequests.erase(it);
        platform::AssetPackDelivery::CancelAssetPackDownload(name);
        HandleDownloadFailed(RemoteAssetType::Gp, name, req);
      });
      break;
    }
    default:
      break;
  }
  // Background transfers get neither the network check nor the stall limit below.
  if (req->background) return;
  // Foreground only: every 3 s, a lost network cancels the transfer (the store then reports it
  // cancelled); a transfer that stays pending or silent that long with the network up fails.
  const float dt = engine::Time::unscaledDeltaTime();
  // Both timers move only when the store reports, by the current frame's unscaled time.
  float& timer = _gpNetworkTimer[name];
  timer += dt;
  // Waiting for Wi-Fi is not counted as silence, since the player may take any time to answer, and
  // each Downloading report has already set this timer back to zero.
  if (st.status != S::Downloading && st.status != S::WaitingForWifi) _gpSilentTimer[name] += dt;
  if (timer >= NetworkCheckInterval) {
    timer = 0.0f;
    if (!Brisel::Pexo::Pexo::CheckNetworkAvailable()) {
      // The request is left in place here, unlike in the stall case below, so the store's Canceled
      // report passes the check at the top and does the failing.
      platform::AssetPackDelivery::CancelAssetPackDownload(name);
      return;
    }
  }
  if (_gpSilentTimer[name] >= StallTimeout) {
    Warn("the store transfer of " + name + " made no progress for 60 s");
    _gpRequests.erase(name);
    platform::AssetPackDelivery::CancelAssetPackDownload(name);
    HandleDownloadFailed(RemoteAssetType::Gp, name, req);
  }
}

// Copies the store's folder into the content folder and records it. Returns 0 when done, 1 when
// the store gave no folder and 2 when the copy failed.
int RemoteAssetPackMgr::AddCacheFromGp(const std::string& name) {
  // This refers into the dictionary itself, so no entry should be added or removed between here
  // and SetInfo.
  auto& slot = _assetDeliveryCache->AssetPackDic[name];
  if (!slot) slot = std::make_shared<AssetDeliveryCacheInfo>();
  const std::optional<std::string> delivered = platform::AssetPackDelivery::GetAssetPackPath(name);
  if (!delivered) {
    Warn("the store delivered no folder for " + name);
    return 1;
  }
  const std::string relative = name + "/" + VersionDigits();
  const std::string dest = engine::FileSystem::Combine(ContentFolder(), relative);
  // An older copy is cleared first, so files the new pack no longer has do not linger among its
  // own.
  engine::FileSystem::DeleteDirectory(dest);
  if (!engine::CopyDirectory(*delivered, dest)) {
    Warn("cannot copy " + name + ": " + engine::FileSystem::LastError());
    engine::FileSystem::DeleteDirectory(dest);
    _assetDeliveryCache->AssetPackDic.Remove(name);
    return 2;
  }
  slot->SetInfo(relative, GetLocalAssetBundlesHashList(name), RemoteAssetType::Gp);
  SaveCache();
  // The store's copy goes only after ours is complete and recorded, so an interruption before this
  // point still leaves the delivered files.
  platform::AssetPackDelivery::RemoveAssetPack(name);
  return 0;
}

// ---- HTTP ----

engine::Task<void> RemoteAssetPackMgr::DownloadAssetPackFromHttp(std::string name, std::shared_ptr<Request> req) {
  const std::string temp = TempFolder();
  engine::FileSystem::CreateDirectory(temp);
  std::string url;
  if (_assetPacksUrlDic) {
    if (auto it = _assetPacksUrlDic->find(name); it != _assetPacksUrlDic->end()) url = it->second;
  }
  // The bundle list is required too, since its hashes are what gets recorded; without them the
  // pack could not be compared later.
  if (url.empty() || !_assetBundlesDataDic || !_assetBundlesDataDic->count(name)) {
    Warn("no archive address or bundle list for " + name);
    HandleDownloadFailed(RemoteAssetType::FireBase, name, req);
    co_return;
  }
  const std::string archive = engine::FileSystem::Combine(temp, name + ".zip");
  // Removes an archive left behind by an interrupted attempt.
  engine::FileSystem::DeleteFile(archive);
  auto web = engine::WebRequest::Create(url, "GET");
  web->SetDownloadBuffer();
  // Archives are large: a long bound for the whole and, on the wall clock whatever the game's
  // speed, the same stall bound as the frame check below.
  web->SetTimeout(kArchiveTimeoutSeconds);
  web->SetStallTimeout(static_cast<int32_t>(StallTimeout));
  if (!RemoteAssetPackModel::Config().caFile.empty()) web->SetCaFile(RemoteAssetPackModel::Config().caFile);
  auto op = web->SendWebRequest();
  bool told = false;
  float silent = 0.0f;
  // Below any real progress, so the first reading, even 0, counts as a change.
  float last = -1.0f;
  while (!web->isDone()) {
    TellDownloadingOnce(name, told);
    const float p = web->downloadProgress();
    Progress(name, req, p);
    if (p != last) {
      silent = 0.0f;
      last = p;
    } else {
      // Adds up only while the progress stands still: 30 s at 0.4 and then a step to 0.41 starts
      // the count again from zero.
      silent += engine::Time::unscaledDeltaTime();
    }
    if (silent >= StallTimeout) {
      Warn("the archive of " + name + " made no progress for 60 s");
      // The failure is not reported here: the loop runs until the request is done, and the result
      // check after it handles an abort like any other error.
      web->Abort();
    }
    co_await engine::NextFrame{};
  }
  if (web->result() != engine::WebRequestResult::Success) {
    Warn("the archive of " + name + " failed: " + web->error());
    HandleDownloadFailed(RemoteAssetType::FireBase, name, req);
    co_return;
  }
  // The shared buffer keeps the data alive during the write, so the request and its own buffer can
  // be released before it begins.
  auto bytes = std::make_shared<const std::vector<uint8_t>>(web->downloadedData());
  web.reset();
  op.reset();
  const bool written = co_await engine::WriteFileChunkedAsync(archive, bytes, WriteChunk);
  std::string error = written ? std::string() : "cannot write " + archive;
  // Unpacking is tried only after a complete write. Either failure removes the half-unpacked
  // folder and the archive, so nothing of them is left in the temp folder.
  if (!written || !AddCacheFromHttp(name, archive, error)) {
    Warn("the archive of " + name + " cannot be unpacked: " + error);
    engine::FileSystem::DeleteDirectory(engine::FileSystem::Combine(temp, name));
    engine::FileSystem::DeleteFile(archive);
    HandleDownloadFailed(RemoteAssetType::FireBase, name, req);
    co_return;
  }
  HandleDownloadSuccess(RemoteAssetType::FireBase, name, req);
  // The host is only moved aside here and freed in the next Update; destroying it now would free
  // the frame this routine is still running in.
  ForgetRoutine(name);
}

// Unpacks into the temp folder, copies the "asset" folder into the content folder and records the
// pack. False leaves the cause in the error text; the caller then clears the temp files.
bool RemoteAssetPackMgr::AddCacheFromHttp(const std::string& name, const std::string& archive, std::string& error) {
  const std::string unpack = engine::FileSystem::Combine(TempFolder(), name);
  engine::FileSystem::DeleteDirectory(unpack);
  // No pack unpacks to a hundred times its archive: one that does is refused before it fills the
  // disk, as a failed download.
  engine::ZipLimits limits;
  // The bound is 100 times the archive but at least 16 MiB, and never above the default limit: a 1
  // MiB archive may unpack to 100 MiB, while a 50 KiB one, about 5 MiB by the factor, gets 16.
  if (const int64_t size = engine::FileSystem::FileSize(archive); size > 0)
    limits.maxTotalBytes = std::min(limits.maxTotalBytes, std::max(uint64_t{16} << 20, static_cast<uint64_t>(size) * 100));
  // A single entry may not exceed the total either.
  limits.maxEntryBytes = std::min(limits.maxEntryBytes, limits.maxTotalBytes);
  if (!engine::ExtractZip(archive, unpack, error, limits)) return false;
  const std::string asset = engine::FileSystem::Combine(unpack, "asset");
  if (!engine::FileSystem::DirectoryExists(asset)) {
    error = "no \"asset\" folder";
    return false;
  }
  const std::string relative = name + "/" + VersionDigits();
  // The files go two folders below the version folder, as in "Remote_Floor2/123/aa/Android", but
  // the record keeps only "Remote_Floor2/123", the form IsSoundPackPath accepts.
  const std::string dest = engine::FileSystem::Combine(engine::FileSystem::Combine(ContentFolder(), relative), "aa/Android");
  engine::FileSystem::DeleteDirectory(dest);
  if (!engine::CopyDirectory(asset, dest)) {
    error = engine::FileSystem::LastError();
    // Removes the whole version folder, so no partly copied pack stays where IsDownload would look
    // for a complete one.
    engine::FileSystem::DeleteDirectory(engine::FileSystem::Combine(ContentFolder(), relative));
    return false;
  }
  engine::FileSystem::DeleteDirectory(unpack);
  engine::FileSystem::DeleteFile(archive);
  auto& slot = _assetDeliveryCache->AssetPackDic[name];
  if (!slot) slot = std::make_shared<AssetDeliveryCacheInfo>();
  slot->SetInfo(relative, GetLocalAssetBundlesHashList(name), RemoteAssetType::FireBase);
  // Recorded last, when the files are in place, so an interrupted copy is not saved as a finished
  // download.
  SaveCache();
  return true;
}

void RemoteAssetPackMgr::ForgetRoutine(const std::string& name) {
  auto it = _downloadCoroutineDic.find(name);
  if (it == _downloadCoroutineDic.end()) return;
  // Freed on the next update: the routine may be the caller.
  _finishedRoutines.push_back(std::move(it->second));
  _downloadCoroutineDic.erase(it);
}

// ---- outcomes ----

void RemoteAssetPackMgr::HandleDownloadSuccess(RemoteAssetType source, const std::string& name,
                                               const std::shared_ptr<Request>& req) {
  // Must precede the callbacks: they may ask for the status, which should now be Complete, or
  // start the next download.
  _downloadingAssetPackNameDic.Remove(name);
  const AssetDeliveryType type = GetAssetDeliveryType(name);
  _onAssetTypeComplete.Invoke(type);
  if (auto it = _downloadResultDic.find(name); it != _downloadResultDic.end()) {
    // A result listener hears the end once. It is moved out and erased before the call, so the
    // callback can register a new one for the same pack.
    auto cb = std::move(it->second);
    _downloadResultDic.erase(it);
    cb(AssetDownloadStatus::Complete);
  }
  if (req && req->result) req->result(true);
  // Moves the background queue on to its next missing pack.
  if (req && req->background) StartDownloadBackground();
  _downloadProgressDic.erase(name);
  const RemoteAssetType mode = RemoteAssetPackModel::Config().RemoteAssetType_();
  int32_t bit = 0;
  // The bit depends on the configured mode first and on the actual source only in mixed mode: an
  // HTTP success gives 64 with FireBase alone but 16 in mixed mode. Any other mode leaves 0, which
  // records nothing.
  if (mode == RemoteAssetType::FireBase) bit = static_cast<int32_t>(AssetPackTrack::FcmOk);
  else if (mode == RemoteAssetType::Gp) bit = static_cast<int32_t>(AssetPackTrack::GpOk);
  else if (mode == RemoteAssetType::GpAndFireBase)
    bit = static_cast<int32_t>(source == RemoteAssetType::FireBase ? AssetPackTrack::MixFcmOk : AssetPackTrack::MixGpOk);
  SetAssetPackProperty(bit);
}

// Mirrors the success path, with NotStarted for the listener and false for the request. The table
// entry goes first, so a callback may start the pack again at once.
void RemoteAssetPackMgr::HandleDownloadFailed(RemoteAssetType source, const std::string& name,
                                              const std::shared_ptr<Request>& req) {
  _downloadingAssetPackNameDic.Remove(name);
  ForgetRoutine(name);
  if (auto it = _downloadResultDic.find(name); it != _downloadResultDic.end()) {
    auto cb = std::move(it->second);
    _downloadResultDic.erase(it);
    cb(AssetDownloadStatus::NotStarted);
  }
  if (req && req->result) req->result(false);
  // A failed background pack is not restarted here; CheckDownload does that later, so a pack that
  // keeps failing cannot loop without a pause.
  if (req && req->background) _needCheck = true;
  _downloadProgressDic.erase(name);
  const RemoteAssetType mode = RemoteAssetPackModel::Config().RemoteAssetType_();
  int32_t bit = 0;
  if (mode == RemoteAssetType::FireBase) bit = static_cast<int32_t>(AssetPackTrack::FcmFail);
  else if (mode == RemoteAssetType::Gp) bit = static_cast<int32_t>(AssetPackTrack::GpFail);
  else if (mode == RemoteAssetType::GpAndFireBase)
    bit = static_cast<int32_t>(source == RemoteAssetType::FireBase ? AssetPackTrack::MixFcmFail : AssetPackTrack::MixGpFail);
  SetAssetPackProperty(bit);
}

// Bits only accumulate across downloads and sessions: a first store success gives 1 and a later
// store failure 1 | 2 = 3. A repeat of a known outcome changes nothing and is neither saved nor
// sent.
void RemoteAssetPackMgr::SetAssetPackProperty(int32_t bits) {
  const int32_t now = _assetDeliveryCache->AssetPackTrack | bits;
  if (now == _assetDeliveryCache->AssetPackTrack) return;
  _assetDeliveryCache->AssetPackTrack = now;
  SaveCache();
  Brisel::Pexo::Pexo::SetUserProperty(Brisel::Pexo::EventEndPoint::Qv, "subpkg_status", now);
}

// ---- listeners ----

bool RemoteAssetPackMgr::ListenDownloadProgress(AssetDeliveryType type, std::function<void(float)> action) {
  // One listener per pack: a second is refused with false and the first stays. It is dropped when
  // the download ends, so each download needs a new registration.
  return _downloadProgressDic.emplace(GetAssetPackName(type), std::move(action)).second;
}
void RemoteAssetPackMgr::RemoveDownloadProgress(AssetDeliveryType type) { _downloadProgressDic.erase(GetAssetPackName(type)); }
bool RemoteAssetPackMgr::ListenDownloadResult(AssetDeliveryType type, std::function<void(AssetDownloadStatus)> action) {
  // Also one per pack with the first kept; it is removed just before it is told Complete or
  // NotStarted, but stays after Downloading.
  return _downloadResultDic.emplace(GetAssetPackName(type), std::move(action)).second;
}
void RemoteAssetPackMgr::RemoveDownloadResult(AssetDeliveryType type) { _downloadResultDic.erase(GetAssetPackName(type)); }

// ---- checks of the download host ----

engine::Task<std::pair<AssetDeliveryType, bool>> RemoteAssetPackMgr::CheckUrlConfigAsync(AssetDeliveryType type) {
  std::string url;
  if (_assetPacksUrlDic) {
    if (auto it = _assetPacksUrlDic->find(GetAssetPackName(type)); it != _assetPacksUrlDic->end()) url = it->second;
  }
  if (url.empty()) co_return std::make_pair(type, false);
  // The text cut out is exactly 10 characters long; anything that follows it in the address is
  // kept.
  if (auto at = url.find("?alt=media"); at != std::string::npos) url.erase(at, 10);
  auto web = engine::WebRequest::Create(url, "HEAD");
  // A host that never answers must not hold the check for ever.
  web->SetTimeout(CheckTimeoutSeconds);
  if (!RemoteAssetPackModel::Config().caFile.empty()) web->SetCaFile(RemoteAssetPackModel::Config().caFile);
  auto op = web->SendWebRequest();
  while (!web->isDone()) co_await engine::NextFrame{};
  const bool ok = web->result() != engine::WebRequestResult::ConnectionError &&
                  web->result() != engine::WebRequestResult::ProtocolError && web->responseCode() == 200;
  co_return std::make_pair(type, ok);
}

// Fetches the bundle list lying beside the archives on the host. It is all or nothing: a failed
// request or one value of the wrong kind gives a null result, not a partial map.
engine::Task<std::shared_ptr<std::map<std::string, std::vector<std::string>>>> RemoteAssetPackMgr::GetRemoteAssetBundlesData() {
  using Result = std::shared_ptr<std::map<std::string, std::vector<std::string>>>;
  if (!_assetPacksUrlDic || _assetPacksUrlDic->empty()) co_return Result{};
  std::string url = _assetPacksUrlDic->begin()->second;
  const size_t cut = url.rfind("%2F");
  if (cut == std::string::npos) co_return Result{};
  // Takes the folder from the first pack's address: "…packs%2FA.zip?alt=media" is cut after "%2F",
  // the encoded slash, and the list's name and ending are put in place of the rest.
  url = url.substr(0, cut + 3) + RemoteAssetPackModel::BundlesDataName + ".json?alt=media";
  auto web = engine::WebRequest::Create(url, "GET");
  web->SetDownloadBuffer();
  web->SetTimeout(CheckTimeoutSeconds);
  if (!RemoteAssetPackModel::Config().caFile.empty()) web->SetCaFile(RemoteAssetPackModel::Config().caFile);
  auto op = web->SendWebRequest();
  while (!web->isDone()) co_await engine::NextFrame{};
  if (web->result() != engine::WebRequestResult::Success || web->responseCode() != 200) co_return Result{};
  const sys::Json json = sys::TryParseJson(web->text().value_or(""));
  if (!json.is_object()) co_return Result{};
  auto out = std::make_shared<std::map<std::string, std::vector<std::string>>>();
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (!it.value().is_array()) co_return Result{};
    // A pack's key is created by its first hash, so a pack with an empty list is missing from the
    // result.
    for (const auto& h : it.value()) {
      if (!h.is_string()) co_return Result{};
      (*out)[it.key()].push_back(h.get<std::string>());
    }
  }
  co_return out;
}

// Writes one line per pack: whether its archive is reachable, whether the remote hashes agree with
// the built-in ones, and its download state and source. The address checks are gathered and
// awaited together, not one after another.
engine::Task<std::string> RemoteAssetPackMgr::PackReport() {
  std::shared_ptr<std::map<std::string, std::vector<std::string>>> remote = co_await GetRemoteAssetBundlesData();
  std::vector<engine::Task<std::pair<AssetDeliveryType, bool>>> checks;
  for (AssetDeliveryType type : sys::EnumValues<AssetDeliveryType>())
    if (type != AssetDeliveryType::None) checks.push_back(CheckUrlConfigAsync(type));
  const std::vector<std::pair<AssetDeliveryType, bool>> answers = co_await engine::WhenAll(std::move(checks));
  const bool remoteOn = !RemoteAssetPackModel::Config().DisableRemoteAsset();
  std::string report;
  for (const auto& [type, reachable] : answers) {
    const std::string name = sys::EnumToString(type);
    bool consistent = false;
    if (reachable && remote) {
      const auto found = remote->find(name);
      const std::vector<std::string> local = GetLocalAssetBundlesHashList(name);
      // Equal sizes come first, then each local hash must be found remotely in any order: local
      // {a, b} agrees with remote {b, a} but not with {a, b, c}. An unreachable archive or a
      // missing remote list gives false.
      consistent = found != remote->end() && found->second.size() == local.size();
      for (size_t i = 0; consistent && i < local.size(); ++i)
        consistent = std::find(found->second.begin(), found->second.end(), local[i]) != found->second.end();
    }
    const auto [status, source] = QueryDownloadStatus(type);
    const char* state = status == AssetDownloadStatus::Complete      ? "已下载"
                        : status == AssetDownloadStatus::Downloading ? "下载中"
                                                                     : "未开始";
    std::string from = source == RemoteAssetType::FireBase ? "FireBase" : source == RemoteAssetType::Gp ? "GP" : "";
    if (status == AssetDownloadStatus::Complete && !remoteOn) from.clear();
    report += sys::Format("{0} 分包存在:{1} 一致性:{2} 下载状态:{3} 来源:{4}\n", name, std::string(reachable ? "True" : "False"), std::string(consistent ? "True" : "False"),
                          std::string(state), from);
  }
  co_return report;
}

void RemoteAssetPackMgr::Disposeable(bool disposing) {
  if (!disposing) return;
  // Reset before anything else, so a report set off by the cancels below returns at once.
  // Otherwise it could erase from the request map while the loop walks it, or call into a manager
  // being torn down.
  _alive.reset();
  // Destroys the running HTTP routines outright, so their requests get no final callback.
  _downloadCoroutineDic.clear();
  for (const auto& [name, req] : _gpRequests) platform::AssetPackDelivery::CancelAssetPackDownload(name);
  _gpRequests.clear();
  _downloadProgressDic.clear();
  _downloadResultDic.clear();
  _oldUserProgressCb = nullptr;
  _oldUserResultCb = nullptr;
}

}  // namespace Marovia
