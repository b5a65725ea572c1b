#include "online/assetpack/RemoteAssetPackMgr.h"

#include "common/enums/Const.h"
#include "common/utils/Utils.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"
#include "online/assetpack/AssetPackSource.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {
std::string BundlesPath(const std::string& pack) {
  return engine::FileSystem::Combine(RemoteAssetPackMgr::PackFolder(pack), RemoteAssetPackMgr::BundlesFileName);
}
}  // namespace

void RemoteAssetPackMgr::OnInit() {
  storage_ = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
}

std::string RemoteAssetPackMgr::PackFolder(const std::string& pack) {
  return engine::FileSystem::Combine(engine::FileSystem::Combine(engine::Application::persistentDataPath(), "RemoteAsset"),
                                     pack);
}

bool RemoteAssetPackMgr::IsReturningPlayer() const {
  if (storage_ && Utils::HasKey(*storage_, MaroviaCommon::Const::UserDataPath)) return true;
  return Utils::IsUserRestoreData();
}

bool RemoteAssetPackMgr::IsPresent(const AssetPackInfo& pack) const {
  auto text = engine::FileSystem::ReadAllText(BundlesPath(pack.name));
  if (!text) return false;
  auto list = sys::TryParseJson(*text);
  if (list.is_discarded() || !list.is_array() || list.size() != pack.bundleHashes.size()) return false;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string() || list[i].get<std::string>() != pack.bundleHashes[i]) return false;
  }
  return true;
}

engine::Task<std::shared_ptr<std::map<std::string, std::vector<std::string>>>> RemoteAssetPackMgr::GetRemoteAssetBundlesData() {
  // No download address is configured, so there is no remote list to fetch.
  return engine::Task<std::shared_ptr<std::map<std::string, std::vector<std::string>>>>::FromResult(nullptr);
}

engine::Task<std::pair<AssetDeliveryType, bool>> RemoteAssetPackMgr::CheckUrlConfigAsync(AssetDeliveryType type) {
  return engine::Task<std::pair<AssetDeliveryType, bool>>::FromResult({type, false});
}

std::vector<std::string> RemoteAssetPackMgr::GetLocalAssetBundlesHashList(const std::string& pack) const {
  std::vector<std::string> hashes;
  auto text = engine::FileSystem::ReadAllText(BundlesPath(pack));
  if (!text) return hashes;
  auto list = sys::TryParseJson(*text);
  if (list.is_discarded() || !list.is_array()) return hashes;
  for (const auto& h : list)
    if (h.is_string()) hashes.push_back(h.get<std::string>());
  return hashes;
}

bool RemoteAssetPackMgr::IsRemotePort(PortType port) const { return port != PortType::Miami && port != PortType::Boston; }

bool RemoteAssetPackMgr::IsDownload(AssetDeliveryType kind) const {
  if (kind == AssetDeliveryType::None) return true;
  const AssetPackSettings& settings = AssetPackSettings::Current();
  if (!settings.remoteContentEnabled) return true;
  const std::string name = sys::EnumToString(kind);
  if (downloading_ && index_ < queue_.size() && queue_[index_].name == name) return false;
  for (const auto& pack : settings.packs)
    if (pack.name == name) return IsPresent(pack);
  return engine::FileSystem::DirectoryExists(PackFolder(name));
}

AssetDeliveryType RemoteAssetPackMgr::QueryAssetDeliveryTypeByFloorId(int32_t floorId) const {
  switch (floorId) {
    case 2:
      return AssetDeliveryType::Remote_Floor2;
    case 3:
      return AssetDeliveryType::Remote_Floor3;
    case -1:
      return AssetDeliveryType::Remote_LowerHold;
    default:
      return AssetDeliveryType::None;
  }
}

bool RemoteAssetPackMgr::IsDownloadByFloorId(int32_t floorId) const {
  switch (floorId) {
    case 2:
      return IsDownload(AssetDeliveryType::Remote_Floor2);
    case 3:
      return IsDownload(AssetDeliveryType::Remote_Floor3);
    case -1:
      return IsDownload(AssetDeliveryType::Remote_LowerHold);
    default:
      return true;
  }
}

bool RemoteAssetPackMgr::MarkPresent(const AssetPackInfo& pack) const {
  const std::string folder = PackFolder(pack.name);
  if (!engine::FileSystem::DirectoryExists(folder) && !engine::FileSystem::CreateDirectory(folder)) return false;
  sys::Json list = sys::Json::array();
  for (const auto& h : pack.bundleHashes) list.push_back(h);
  return engine::FileSystem::WriteAllText(BundlesPath(pack.name), sys::DumpJsonStrict(list));
}

std::vector<std::string> RemoteAssetPackMgr::MissingPacks() const {
  std::vector<std::string> missing;
  for (const auto& pack : AssetPackSettings::Current().packs)
    if (!IsPresent(pack)) missing.push_back(pack.name);
  return missing;
}

bool RemoteAssetPackMgr::IsOldUserNeedDownload() {
  if (!AssetPackSettings::Current().remoteContentEnabled) return false;
  if (!IsReturningPlayer()) return false;
  return !MissingPacks().empty();
}

void RemoteAssetPackMgr::StartDownloadBackground() {
  if (!AssetPackSettings::Current().remoteContentEnabled || downloading_ || MissingPacks().empty()) return;
  ++backgroundStarts_;
  OldUserBeginDownload(nullptr, nullptr);
}

void RemoteAssetPackMgr::OldUserBeginDownload(std::function<void(float)> progressCb, std::function<void(bool)> resultCb) {
  progressCb_ = std::move(progressCb);
  resultCb_ = std::move(resultCb);
  queue_.clear();
  for (const auto& pack : AssetPackSettings::Current().packs)
    if (!IsPresent(pack)) queue_.push_back(pack);
  index_ = 0;
  lastProgress_ = 0.0f;
  downloading_ = false;
  if (queue_.empty()) {
    Finish(true);
    return;
  }
  downloading_ = true;
  AssetPackSource::I().Begin(queue_[index_].name);
}

void RemoteAssetPackMgr::Update(float /*deltaTime*/) {
  if (!downloading_ || IsDisposed()) return;
  // Downloads go on while game time stands still.
  auto step = AssetPackSource::I().Advance(engine::Time::unscaledDeltaTime(), AssetPackSettings::Current().secondsPerPack);
  if (AssetDeliveryType kind = CurrentKind(); kind != AssetDeliveryType::None) ReportProgress(kind, step.progress);
  if (!downloading_) return;  // a listener ended it
  const float total = static_cast<float>(queue_.size());
  const float overall = (static_cast<float>(index_) + step.progress) / total;
  // Reported when it moves, as a download library reports it.
  if (progressCb_ && overall != lastProgress_) {
    lastProgress_ = overall;
    auto cb = progressCb_;
    cb(overall);
  }
  if (!step.ended) return;
  if (!*step.ended) {
    engine::Debug::LogWarning("RemoteAssetPackMgr: the download of " + queue_[index_].name + " failed");
    Finish(false);
    return;
  }
  if (!MarkPresent(queue_[index_])) {
    engine::Debug::LogError("RemoteAssetPackMgr: the pack " + queue_[index_].name + " could not be stored: " +
                            engine::FileSystem::LastError());
    Finish(false);
    return;
  }
  // Told once the pack counts as present, that is after moving on to the next one.
  AssetDeliveryType kind{};
  const bool known = sys::TryParseEnum(queue_[index_].name, kind);
  StartNext();
  if (known) {
    assetTypeComplete_.Invoke(kind);
    ReportResult(kind, AssetDownloadStatus::Complete);
  }
}

AssetDeliveryType RemoteAssetPackMgr::CurrentKind() const {
  AssetDeliveryType kind{};
  if (!downloading_ || index_ >= queue_.size() || !sys::TryParseEnum(queue_[index_].name, kind)) return AssetDeliveryType::None;
  return kind;
}

std::pair<AssetDownloadStatus, RemoteAssetType> RemoteAssetPackMgr::QueryDownloadStatus(AssetDeliveryType pack) const {
  if (downloading_ && pack != AssetDeliveryType::None) {
    const std::string name = sys::EnumToString(pack);
    for (size_t i = index_; i < queue_.size(); ++i) {
      if (queue_[i].name != name) continue;
      auto source = sources_.find(pack);
      return {AssetDownloadStatus::Downloading, source == sources_.end() ? RemoteAssetType::None : source->second};
    }
  }
  return {IsDownload(pack) ? AssetDownloadStatus::Complete : AssetDownloadStatus::NotStarted, RemoteAssetType::None};
}

void RemoteAssetPackMgr::DownloadAsset(AssetDeliveryType pack, RemoteAssetType source, bool /*background*/,
                                       std::function<void(float)> progress, std::function<void(AssetDownloadStatus)> result) {
  if (progress) callerProgress_[pack] = std::move(progress);
  if (result) callerResult_[pack] = std::move(result);
  auto [status, running] = QueryDownloadStatus(pack);
  if (status == AssetDownloadStatus::Downloading) return;
  if (status == AssetDownloadStatus::Complete) {
    ReportResult(pack, AssetDownloadStatus::Complete);
    return;
  }
  const std::string name = sys::EnumToString(pack);
  const AssetPackInfo* info = nullptr;
  for (const auto& p : AssetPackSettings::Current().packs) {
    if (p.name == name) info = &p;
  }
  if (!info) {
    engine::Debug::LogWarning("RemoteAssetPackMgr: no content pack is set up for " + name);
    ReportResult(pack, AssetDownloadStatus::NotStarted);
    return;
  }
  sources_[pack] = source;
  if (downloading_) {
    queue_.push_back(*info);  // after the running one
  } else {
    queue_ = {*info};
    index_ = 0;
    lastProgress_ = 0.0f;
    downloading_ = true;
    AssetPackSource::I().Begin(queue_[index_].name);
  }
  ReportResult(pack, AssetDownloadStatus::Downloading);
}

bool RemoteAssetPackMgr::ListenDownloadProgress(AssetDeliveryType pack, std::function<void(float)> action) {
  return progressListeners_.emplace(pack, std::move(action)).second;
}

bool RemoteAssetPackMgr::ListenDownloadResult(AssetDeliveryType pack, std::function<void(AssetDownloadStatus)> action) {
  return resultListeners_.emplace(pack, std::move(action)).second;
}

void RemoteAssetPackMgr::ReportProgress(AssetDeliveryType pack, float progress) {
  // Copies: a listener may remove itself or start another download.
  if (auto it = callerProgress_.find(pack); it != callerProgress_.end()) {
    auto cb = it->second;
    cb(progress);
  }
  if (auto it = progressListeners_.find(pack); it != progressListeners_.end()) {
    auto cb = it->second;
    cb(progress);
  }
}

void RemoteAssetPackMgr::ReportResult(AssetDeliveryType pack, AssetDownloadStatus status) {
  std::function<void(AssetDownloadStatus)> caller;
  if (auto it = callerResult_.find(pack); it != callerResult_.end()) {
    caller = it->second;
    if (status != AssetDownloadStatus::Downloading) callerResult_.erase(it);
  }
  if (status != AssetDownloadStatus::Downloading) {
    callerProgress_.erase(pack);
    sources_.erase(pack);
  }
  if (caller) caller(status);
  if (auto it = resultListeners_.find(pack); it != resultListeners_.end()) {
    auto cb = it->second;
    cb(status);
  }
}

void RemoteAssetPackMgr::StartNext() {
  ++index_;
  if (index_ >= queue_.size()) {
    Finish(true);
    return;
  }
  AssetPackSource::I().Begin(queue_[index_].name);
}

void RemoteAssetPackMgr::Finish(bool success) {
  // The packs that were still to come (the failed one first) end without being downloaded.
  std::vector<AssetDeliveryType> dropped;
  for (size_t i = index_; !success && i < queue_.size(); ++i) {
    AssetDeliveryType kind{};
    if (sys::TryParseEnum(queue_[i].name, kind)) dropped.push_back(kind);
  }
  downloading_ = false;
  queue_.clear();
  index_ = 0;
  progressCb_ = nullptr;
  auto cb = std::exchange(resultCb_, nullptr);
  for (AssetDeliveryType kind : dropped) ReportResult(kind, AssetDownloadStatus::NotStarted);
  if (cb) cb(success);
}

void RemoteAssetPackMgr::Disposeable(bool disposing) {
  if (!disposing) return;
  downloading_ = false;
  queue_.clear();
  progressCb_ = nullptr;
  resultCb_ = nullptr;
  progressListeners_.clear();
  resultListeners_.clear();
  callerProgress_.clear();
  callerResult_.clear();
}

RemoteAssetPackMgr::RemoteAssetPackMgr() = default;
RemoteAssetPackMgr::~RemoteAssetPackMgr() = default;
void RemoteAssetPackMgr::CheckPreDownload(int32_t) {}

}  // namespace Marovia
