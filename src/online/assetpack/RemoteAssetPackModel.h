#pragma once
// The content-pack settings asset shipped in the built-in resources ("RemoteAssetPackConfig",
// a JSON object with the fields below) and the two built-in lists beside it: the bundle hashes
// this build expects in each pack ("AssetBundlesData_Android") and the URL of each pack's archive
// ("AssetPacksUrl_Android"). A missing or unreadable settings asset is logged and gives the
// defaults (packs off); a missing or unreadable list leaves that list unset.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/AssetDeliveryType.h"
#include "data/assets/RemoteAssetType.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

struct RemoteAssetPreDownloadInfo {
  RemoteAssetPreDownloadInfo() = default;
  explicit RemoteAssetPreDownloadInfo(AssetDeliveryType type) : AssetDeliveryType_(type) {}
  AssetDeliveryType AssetDeliveryType_ = AssetDeliveryType::None;
  std::vector<int32_t> Lvs;
  SYS_JSON_FIELDS_EX(RemoteAssetPreDownloadInfo, (AssetDeliveryType_, ReadWrite, "AssetDeliveryType"), (Lvs))
};

struct RemoteAssetPackConfig {
  RemoteAssetType AndroidRemoteAssetType = RemoteAssetType::None;
  RemoteAssetType iOSRemoteAssetType = RemoteAssetType::None;
  bool IsBackgroundDownload = false;
  bool editorSimulateSwitch = false;
  bool lockPreDownloadInfos = false;
  std::vector<RemoteAssetPreDownloadInfo> RemoteAssetPreDownloadInfos;
  // Certificate authorities for the archives' HTTPS host; empty: the system's.
  std::string caFile;
  SYS_JSON_FIELDS(RemoteAssetPackConfig, AndroidRemoteAssetType, iOSRemoteAssetType, IsBackgroundDownload,
                  editorSimulateSwitch, lockPreDownloadInfos, RemoteAssetPreDownloadInfos, caFile)

  RemoteAssetType RemoteAssetType_() const { return AndroidRemoteAssetType; }
  bool DisableRemoteAsset() const { return AndroidRemoteAssetType == RemoteAssetType::None; }
  bool ContainsGpType() const {
    return AndroidRemoteAssetType == RemoteAssetType::Gp || AndroidRemoteAssetType == RemoteAssetType::GpAndFireBase;
  }
  // Only an editor simulates transfers; a device build never does.
  bool EditorSimulate() const { return false; }
};

using PackLists = std::map<std::string, std::vector<std::string>>;

class RemoteAssetPackModel {
 public:
  static constexpr const char* ConfigName = "RemoteAssetPackConfig";
  static constexpr const char* BundlesDataName = "AssetBundlesData_Android";
  static constexpr const char* PacksUrlName = "AssetPacksUrl_Android";

  // Loaded from the built-in resources on first use, until the next reset.
  static const RemoteAssetPackConfig& Config();
  // Null when the resource is missing or unreadable.
  static std::shared_ptr<const PackLists> BuiltInBundles();
  static std::shared_ptr<const std::map<std::string, std::string>> BuiltInUrls();
  // Replace what the resources hold (tests).
  static void Override(RemoteAssetPackConfig config);
  static void OverrideLists(std::shared_ptr<const PackLists> bundles,
                            std::shared_ptr<const std::map<std::string, std::string>> urls);
};

}  // namespace Marovia
