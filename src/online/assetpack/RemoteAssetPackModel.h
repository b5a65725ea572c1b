#pragma once
// The content-pack configuration as the game reads it, taken from the content-pack settings.
#include "online/assetpack/AssetPackSettings.h"

namespace Marovia {

struct RemoteAssetPackConfig {
  // No downloadable packs at all.
  bool DisableRemoteAsset = true;
  // Packs are downloaded in the background while the game runs.
  bool IsBackgroundDownload = false;
};

class RemoteAssetPackModel {
 public:
  static RemoteAssetPackConfig Config() {
    const AssetPackSettings& s = AssetPackSettings::Current();
    return RemoteAssetPackConfig{!s.remoteContentEnabled, s.backgroundDownload};
  }
};

}  // namespace Marovia
