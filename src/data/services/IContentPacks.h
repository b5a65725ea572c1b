#pragma once
// What the game asks of the content packs: whether a pack (a deck's, the ports', the activities')
// is present, where its download stands, and a download asked for or followed. The data, the world
// and the screens reach the packs through this, so they never include the online feature; the
// content-pack manager implements it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetDownloadStatus.h"
#include "data/assets/RemoteAssetType.h"
#include "data/config/records/KeyEnums.h"
#include "engine/routine/Task.h"
#include "runtime/core/Event.h"

namespace Vosk {
class ILifeScope;
}  // namespace Vosk

namespace Marovia {

class IContentPacks {
 public:
  virtual ~IContentPacks() = default;

  // The content-pack manager registered in `scope` (with findInParent, else in its nearest parent
  // that has one); null without a scope or a manager.
  static IContentPacks* In(Vosk::ILifeScope* scope, bool findInParent = false);
  // The bundled pack settings: packs are off (everything is built in); packs download in the
  // background after the start.
  static bool PacksOff();
  static bool DownloadsInBackground();

  // ---- presence ----
  virtual bool IsDownload(AssetDeliveryType type) = 0;
  virtual bool IsDownloadByFloorId(int32_t floorId) = 0;
  // The port's art comes in the ports' pack.
  virtual bool IsRemotePort(PortType port) const = 0;
  virtual std::pair<AssetDownloadStatus, RemoteAssetType> QueryDownloadStatus(AssetDeliveryType type) = 0;

  // ---- downloads ----
  virtual void DownloadAsset(AssetDeliveryType type, RemoteAssetType requested, bool background,
                             std::function<void(float)> progress, std::function<void(bool)> result) = 0;
  virtual void StartDownloadBackground() = 0;
  // The packs the level `lv` reaches start downloading.
  virtual void CheckPreDownload(int32_t lv) = 0;
  // One listener per pack: a second registration is ignored (false) while the first stays.
  virtual bool ListenDownloadProgress(AssetDeliveryType type, std::function<void(float)> action) = 0;
  virtual void RemoveDownloadProgress(AssetDeliveryType type) = 0;
  virtual bool ListenDownloadResult(AssetDeliveryType type, std::function<void(AssetDownloadStatus)> action) = 0;
  virtual void RemoveDownloadResult(AssetDeliveryType type) = 0;
  // Keyed, so listening again replaces.
  virtual void ListenAssetTypeComplete(const sys::EventKey& key, std::function<void(AssetDeliveryType)> action) = 0;

  // One line a pack: reachable, consistent with the remote bundle list, its download state and
  // source (the elevator's long press logs it).
  virtual engine::Task<std::string> PackReport() = 0;
};

}  // namespace Marovia
