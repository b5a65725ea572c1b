#pragma once
// The app store's asset-pack delivery as the device offers it to the game (served by the simulated store,
// src/platform/sim/AssetPackDeliverySim.cpp): download one named
// pack with status callbacks, ask the user to allow mobile data, cancel, give a delivered pack's
// folder and remove it. Status callbacks arrive on the main thread, one per engine frame while a
// transfer runs.
//
// The simulated store holds every pack ("<assets>/assetpacks/<name>/" when that folder exists,
// else a one-file pack) and delivers it into "<persistent>/AssetPackDelivery/<name>" after
// `seconds` of unscaled time, reporting byte progress on the way. Tests script it: fail or
// cancel the next transfers, wait for Wi-Fi, stay pending, refuse mobile data, deliver no folder,
// or drive the running transfer by hand.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class AssetPackStatus { Unknown, Pending, Downloading, Transferring, Completed, Failed, Canceled, WaitingForWifi };

struct AssetPackDownloadState {
  std::string name;
  AssetPackStatus status = AssetPackStatus::Unknown;
  uint64_t bytesDownloaded = 0;
  uint64_t totalSize = 0;
};

class AssetPackDelivery {
 public:
  using StatusCallback = std::function<void(const AssetPackDownloadState&)>;

  // Starts a transfer of the pack; a running transfer of the same pack is replaced.
  static void DownloadAssetPackAsync(const std::string& name, StatusCallback callback);
  // Asks the user to allow downloads over mobile data; the answer arrives on a later frame.
  static void RequestToUseMobileDataAsync(std::function<void(bool allowed)> callback);
  // Cancels a running transfer: it reports Canceled on the next frame.
  static void CancelAssetPackDownload(const std::string& name);
  // The folder of a delivered pack; empty when the store holds none on the device.
  static std::optional<std::string> GetAssetPackPath(const std::string& name);
  // Removes the store's copy of a delivered pack.
  static void RemoveAssetPack(const std::string& name);

  // ---- scripting and records (tests) ----
  struct Script {
    double seconds = 1.0;              // unscaled seconds of a whole transfer
    uint64_t totalBytes = 1000000;    // byte size reported for a pack without content
    int32_t failNext = 0;              // transfers that fail half-way
    int32_t cancelNext = 0;            // transfers the store cancels half-way
    bool waitForWifi = false;          // transfers wait for Wi-Fi until mobile data is allowed
    bool allowMobileData = true;       // the user's answer to the mobile-data question
    bool pending = false;              // transfers stay pending
    bool deliverFolder = true;         // a completed transfer leaves its folder
    bool manual = false;               // progress moves only through SetProgress / Complete / Fail
  };
  static Script& script();
  static void SetProgress(float progress);
  static void Complete();
  static void Fail();
  static int32_t Started();
  static int32_t MobileDataQuestions();
  static int32_t Removed();
  // Names whose transfer runs.
  static std::vector<std::string> Running();
  // The store folder the simulated store delivers from (default "<assets>/assetpacks").
  static std::string StoreFolder();
  static std::string DeliveryFolder();
};

}  // namespace platform
