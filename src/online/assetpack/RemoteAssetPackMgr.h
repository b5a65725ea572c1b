#pragma once
// The content-pack manager (registered in "Main", outlives the game scope). It says whether a pack
// is present (a cache entry whose folder exists under the content folder), downloads missing packs
// from the app store's asset-pack delivery or as zip archives over HTTP, unpacks them into the
// content folder and tells listeners about progress and results. The cache record
// ("AssetDeliveryCachePath" in the content folder) survives restarts; download outcome bits go to
// the analytics user property "subpkg_status".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetDeliveryType.h"
#include "data/config/records/KeyEnums.h"
#include "data/services/IContentPacks.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "online/assetpack/AssetDeliveryCache.h"
#include "data/assets/AssetDownloadStatus.h"
#include "online/assetpack/RemoteAssetPackModel.h"
#include "data/assets/RemoteAssetType.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/Event.h"

namespace platform {
struct AssetPackDownloadState;
}
namespace Vosk {
class StorageSystem;
}

namespace Marovia {

struct LTimerInfo;

class RemoteAssetPackMgr : public Vosk::AbstractExecutor, public Vosk::IUpdate, public IContentPacks {
  SYS_TYPE(RemoteAssetPackMgr, "Marovia.RemoteAssetPackMgr", Vosk::AbstractExecutor, Vosk::IUpdate)
 public:
  RemoteAssetPackMgr();
  ~RemoteAssetPackMgr() override;

  static constexpr const char* AssetDeliveryCachePath = "AssetDeliveryCachePath";
  static constexpr float CheckTime = 120.0f;
  static constexpr float FakeDownloadTime = 1.0f;
  // A transfer that moves no byte for this long (unscaled seconds) with the network up fails.
  static constexpr float StallTimeout = 60.0f;
  static constexpr size_t WriteChunk = 65536;

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  void Update(float deltaTime) override;

  // ---- presence and queries ----
  bool IsDownload(AssetDeliveryType type) override;
  bool IsDownload(const std::string& packName);
  bool IsDownloadByFloorId(int32_t floorId) override;
  static AssetDeliveryType QueryAssetDeliveryTypeByFloorId(int32_t floorId);
  // Every port but 500005 and 500006 needs the ports' pack.
  bool IsRemotePort(PortType port) const override;
  std::pair<AssetDownloadStatus, RemoteAssetType> QueryDownloadStatus(const std::string& packName);
  std::pair<AssetDownloadStatus, RemoteAssetType> QueryDownloadStatus(AssetDeliveryType type) override;
  std::pair<bool, RemoteAssetType> IsDownloading(AssetDeliveryType type) const;
  std::string GetAssetPackName(AssetDeliveryType type) const;
  AssetDeliveryType GetAssetDeliveryType(const std::string& name) const;
  // The absolute pack folder; "" without a (sound) cache entry.
  std::string GetAssetPackPath(const std::string& packName) const;
  const AssetDeliveryCacheInfo* GetAssetDeliveryCacheInfo(AssetDeliveryType type) const;
  // The bundle hashes this build expects in the pack.
  std::vector<std::string> GetLocalAssetBundlesHashList(const std::string& packName) const;
  bool IsPackNeedUpdate(const std::string& packName);
  std::vector<std::string> FindNeedDownloadPackIds();
  bool IsOldUserNeedDownload();
  const AssetDeliveryCache& Cache() const { return *_assetDeliveryCache; }
  // The content folder: persistent data folder + "/RemoteAsset".
  static std::string ContentFolder();
  // The version digits of the running app (1.4.2 gives "142").
  static std::string VersionDigits();

  // ---- downloads and listeners ----
  void OldUserBeginDownload(std::function<void(float)> progress, std::function<void(bool)> result);
  void StartDownloadBackground() override;
  void CheckPreDownload(int32_t lv) override;
  void DownloadAsset(AssetDeliveryType type, RemoteAssetType requested, bool background,
                     std::function<void(float)> progress, std::function<void(bool)> result) override;
  void DownloadAsset(const std::string& packName, RemoteAssetType requested, bool background,
                     std::function<void(float)> progress, std::function<void(bool)> result);
  // One listener per pack: a second registration is ignored (false) while the first stays.
  bool ListenDownloadProgress(AssetDeliveryType type, std::function<void(float)> action) override;
  void RemoveDownloadProgress(AssetDeliveryType type) override;
  bool ListenDownloadResult(AssetDeliveryType type, std::function<void(AssetDownloadStatus)> action) override;
  void RemoveDownloadResult(AssetDeliveryType type) override;
  // Keyed, so listening again replaces.
  void ListenAssetTypeComplete(const sys::EventKey& key, std::function<void(AssetDeliveryType)> action) override {
    _onAssetTypeComplete.Set(key, std::move(action));
  }
  void RemoveAssetTypeComplete(const sys::EventKey& key) { _onAssetTypeComplete.Remove(key); }
  void CancelGpDownload(AssetDeliveryType type);
  // Restarts the background chain after a background failure.
  void CheckDownload(LTimerInfo& info);

  engine::Task<std::pair<AssetDeliveryType, bool>> CheckUrlConfigAsync(AssetDeliveryType type);
  engine::Task<std::shared_ptr<std::map<std::string, std::vector<std::string>>>> GetRemoteAssetBundlesData();
  engine::Task<std::string> PackReport() override;

 protected:
  void Disposeable(bool disposing) override;

 private:
  struct Request {
    bool background = false;
    bool passThrough = false;  // the loading panel's download
    std::function<void(float)> progress;
    std::function<void(bool)> result;
  };
  void SaveCache();
  void RemoveOldPack(const std::string& name);
  void OldUserDownloadNext();
  bool IsKnownPack(const std::string& name) const;
  bool IsSoundPackPath(const std::string& name, const std::string& path) const;
  void TellDownloadingOnce(const std::string& name, bool& told);
  void Progress(const std::string& name, const std::shared_ptr<Request>& req, float value);
  void DownloadAssetPackFromGp(const std::string& name, std::shared_ptr<Request> req);
  void OnGpStatus(const std::string& name, const std::shared_ptr<Request>& req, const platform::AssetPackDownloadState& st);
  // 0 copied, 1 no delivered folder, 2 the copy failed.
  int AddCacheFromGp(const std::string& name);
  engine::Task<void> DownloadAssetPackFromHttp(std::string name, std::shared_ptr<Request> req);
  bool AddCacheFromHttp(const std::string& name, const std::string& archive, std::string& error);
  void HandleDownloadSuccess(RemoteAssetType source, const std::string& name, const std::shared_ptr<Request>& req);
  void HandleDownloadFailed(RemoteAssetType source, const std::string& name, const std::shared_ptr<Request>& req);
  void SetAssetPackProperty(int32_t bits);
  void ForgetRoutine(const std::string& name);

  Vosk::StorageSystem* _storageSystem = nullptr;
  std::map<AssetDeliveryType, std::string> _assetPackNameDic;
  std::map<std::string, AssetDeliveryType> _assetDeliveryTypeDic;
  std::shared_ptr<const PackLists> _assetBundlesDataDic;
  std::shared_ptr<const std::map<std::string, std::string>> _assetPacksUrlDic;
  std::vector<std::string> _sortPackNames;
  std::shared_ptr<AssetDeliveryCache> _assetDeliveryCache = std::make_shared<AssetDeliveryCache>();
  std::map<std::string, std::unique_ptr<engine::TaskHost>> _downloadCoroutineDic;
  std::vector<std::unique_ptr<engine::TaskHost>> _finishedRoutines;
  sys::Dictionary<std::string, RemoteAssetType> _downloadingAssetPackNameDic;
  std::map<std::string, std::function<void(float)>> _downloadProgressDic;
  std::map<std::string, std::function<void(AssetDownloadStatus)>> _downloadResultDic;
  // Store transfers: the request and the foreground network timer of each.
  std::map<std::string, std::shared_ptr<Request>> _gpRequests;
  std::map<std::string, float> _gpNetworkTimer;
  std::map<std::string, float> _gpSilentTimer;
  std::map<std::string, bool> _gpToldDownloading;
  bool _needCheck = false;
  sys::Event<AssetDeliveryType> _onAssetTypeComplete;
  std::vector<std::string> _oldUserDownloadPackIds, _oldUserCompletePackIds;
  std::function<void(float)> _oldUserProgressCb;
  std::function<void(bool)> _oldUserResultCb;
  bool _oldUserStarting = false;
  // Late store callbacks after disposal find this gone.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Marovia
