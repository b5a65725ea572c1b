#pragma once
// The content-pack manager (registered in "Main"). It answers whether a returning player lacks
// content packs and downloads them one after another, reporting overall progress (when it moves)
// and the result; a screen that needs one pack downloads it alone and follows it through that
// pack's progress and result listeners. A pack is present when its folder under the content folder holds the expected
// bundle-hash list ("<persistent>/RemoteAsset/<pack>/bundles.json").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/assets/AssetDeliveryType.h"
#include "data/config/records/KeyEnums.h"
#include "engine/routine/Task.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "online/assetpack/AssetDownloadStatus.h"
#include "online/assetpack/AssetPackSettings.h"
#include "online/assetpack/RemoteAssetType.h"
#include "runtime/core/Event.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class RemoteAssetPackMgr : public Vosk::AbstractExecutor, public Vosk::IUpdate {
  SYS_TYPE(RemoteAssetPackMgr, "Marovia.RemoteAssetPackMgr", Vosk::AbstractExecutor, Vosk::IUpdate)
  RemoteAssetPackMgr();
  ~RemoteAssetPackMgr() override;
 public:
  static constexpr const char* BundlesFileName = "bundles.json";

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
  void Update(float deltaTime) override;

  // False while remote content is off; otherwise true when the player is a returning one (a
  // saved profile, or a restored save) and a pack is missing or out of date.
  bool IsOldUserNeedDownload();
  // Downloads every missing pack in turn: progressCb gets the overall progress 0..1, resultCb
  // true after the last pack or false at the first failure. A second call starts over with the
  // packs still missing (a running download is dropped).
  void OldUserBeginDownload(std::function<void(float)> progressCb, std::function<void(bool)> resultCb);

  // Starts the content-pack downloads due at the given ship level. The packs of the settings
  // are not tied to levels, so none is due yet.
  virtual void CheckPreDownload(int32_t lv);

  // Starts downloading the missing packs in the background (nothing when none is missing or a
  // download runs).
  void StartDownloadBackground();
  int32_t BackgroundStarts() const { return backgroundStarts_; }

  // The packs that are missing or out of date, in settings order.
  std::vector<std::string> MissingPacks() const;
  bool IsDownloading() const { return downloading_; }
  // Whether the art of a content-pack kind is on the device: always for None and while remote
  // content is off; otherwise when the kind's pack is present and not being downloaded.
  bool IsDownload(AssetDeliveryType kind) const;
  // Whether a port's art comes in the ports' pack: every port but Miami and Boston.
  bool IsRemotePort(PortType port) const;
  // Decks 2, 3 and the lower hold need their pack; every other floor id is always present.
  bool IsDownloadByFloorId(int32_t floorId) const;
  // The pack kind of a floor's art: None for a floor that needs no pack.
  AssetDeliveryType QueryAssetDeliveryTypeByFloorId(int32_t floorId) const;
  // Told the kind of every pack that completes downloading; keyed, so listening again replaces.
  void ListenAssetTypeComplete(const sys::EventKey& key, std::function<void(AssetDeliveryType)> action) {
    assetTypeComplete_.Set(key, std::move(action));
  }
  void RemoveAssetTypeComplete(const sys::EventKey& key) { assetTypeComplete_.Remove(key); }
  // The folder of a pack's content.
  static std::string PackFolder(const std::string& pack);

  // The bundle-hash lists of the packs on the download server, by pack name; null when they
  // cannot be fetched, as while the settings name no download address (the bundled ones name none).
  engine::Task<std::shared_ptr<std::map<std::string, std::vector<std::string>>>> GetRemoteAssetBundlesData();
  // Whether the download address of a pack's kind answers; false while none is configured.
  engine::Task<std::pair<AssetDeliveryType, bool>> CheckUrlConfigAsync(AssetDeliveryType type);
  // The bundle hashes of a pack on the device; empty when it is not there.
  std::vector<std::string> GetLocalAssetBundlesHashList(const std::string& pack) const;

  // Downloading with its source while the pack downloads (or waits its turn), else Complete when
  // present, else NotStarted.
  std::pair<AssetDownloadStatus, RemoteAssetType> QueryDownloadStatus(AssetDeliveryType pack) const;
  // Starts downloading one pack (after the running download when another runs; nothing new when
  // it already downloads). Reports Downloading, then its progress 0..1 and its end (Complete, or
  // NotStarted after a failure) to `progress` and `result` and to the pack's listeners. A pack
  // already present reports Complete at once; a pack the settings do not list, NotStarted.
  void DownloadAsset(AssetDeliveryType pack, RemoteAssetType source, bool background,
                     std::function<void(float)> progress, std::function<void(AssetDownloadStatus)> result);
  // One listener of each kind per pack: a second registration is ignored (false) until the
  // first is removed.
  bool ListenDownloadProgress(AssetDeliveryType pack, std::function<void(float)> action);
  bool ListenDownloadResult(AssetDeliveryType pack, std::function<void(AssetDownloadStatus)> action);
  void RemoveDownloadProgress(AssetDeliveryType pack) { progressListeners_.erase(pack); }
  void RemoveDownloadResult(AssetDeliveryType pack) { resultListeners_.erase(pack); }

 protected:
  void Disposeable(bool disposing) override;

 private:
  bool IsReturningPlayer() const;
  bool IsPresent(const AssetPackInfo& pack) const;
  bool MarkPresent(const AssetPackInfo& pack) const;
  void StartNext();
  void Finish(bool success);
  // The pack being downloaded (None when its name is no pack kind).
  AssetDeliveryType CurrentKind() const;
  void ReportProgress(AssetDeliveryType pack, float progress);
  void ReportResult(AssetDeliveryType pack, AssetDownloadStatus status);

  Vosk::StorageSystem* storage_ = nullptr;
  bool downloading_ = false;
  int32_t backgroundStarts_ = 0;
  std::vector<AssetPackInfo> queue_;
  size_t index_ = 0;
  float lastProgress_ = 0.0f;
  std::function<void(float)> progressCb_;
  std::function<void(bool)> resultCb_;
  sys::Event<AssetDeliveryType> assetTypeComplete_;
  std::map<AssetDeliveryType, std::function<void(float)>> progressListeners_;
  std::map<AssetDeliveryType, std::function<void(AssetDownloadStatus)>> resultListeners_;
  // What the callers of DownloadAsset gave, until the pack's download ends.
  std::map<AssetDeliveryType, std::function<void(float)>> callerProgress_;
  std::map<AssetDeliveryType, std::function<void(AssetDownloadStatus)>> callerResult_;
  std::map<AssetDeliveryType, RemoteAssetType> sources_;
};

}  // namespace Marovia
