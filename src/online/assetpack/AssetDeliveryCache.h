#pragma once
// The content-pack cache record (which packs lie on the device, where, with which bundle hashes,
// and every download outcome bit seen) and the enumerations it stores as numbers.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/assets/RemoteAssetType.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

// Download outcome bits reported to analytics.
SYS_ENUM(AssetPackTrack, int32_t, None = 0, GpOk = 1, GpFail = 2, MixGpOk = 4, MixGpFail = 8, MixFcmOk = 16,
         MixFcmFail = 32, FcmOk = 64, FcmFail = 128)

struct AssetDeliveryCacheInfo {
  std::vector<std::string> FileHashList;
  // Pack folder relative to the content folder: pack name + "/" + version digits.
  std::optional<std::string> AssetPackPath;
  RemoteAssetType Source = RemoteAssetType::None;

  void SetInfo(std::string assetPackPath, std::vector<std::string> fileNames, RemoteAssetType source) {
    AssetPackPath = std::move(assetPackPath);
    FileHashList = std::move(fileNames);
    Source = source;
  }
  SYS_JSON_FIELDS(AssetDeliveryCacheInfo, FileHashList, AssetPackPath, Source)
};

struct AssetDeliveryCache {
  sys::Dictionary<std::string, std::shared_ptr<AssetDeliveryCacheInfo>> AssetPackDic;
  int32_t AssetPackTrack = 0;
  SYS_JSON_FIELDS(AssetDeliveryCache, AssetPackDic, AssetPackTrack)
};

}  // namespace Marovia
