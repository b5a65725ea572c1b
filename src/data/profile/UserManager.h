#pragma once
// The player profile (record "UserDataPath"): its creation on the first start, version stamps,
// avatar, social-media and rating flags, compensation diamonds. It also keeps the play time
// (preference "GameTimerKey"), stamps the exit time every 20 s of load-ready play, flushes the
// preferences every 30 s, computes the offline span at start, and offers vibrations that respect
// the player's vibration switch.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"

namespace Vosk {
class StorageSystem;
}

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class RemoteGameSavingManager;
class ITutorialGuide;

class UserManager : public Vosk::AbstractExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(UserManager, "Marovia.UserManager", Vosk::AbstractExecutor, Vosk::IUpdate)
  UserManager();
  ~UserManager() override;
 public:
  static constexpr const char* GameTimerKey = "GameTimerKey";
  static constexpr const char* DefaultPersonalID = "Personal_000001";
  // Spans up to this many seconds are no absence.
  static constexpr double MinOfflineSeconds = 300.0;
  // 999 hours.
  static constexpr double MaxOfflineSeconds = 3'596'400.0;

  using AbstractExecutor::InvokeReturn;
  void OnInit() override;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return {}; }
  void Update(float deltaTime) override;

  void SaveData();
  // Play time in seconds, rounded to the nearest (halves to even).
  int32_t GameTime() const;
  // Play time in whole minutes, rounded down.
  int64_t GameTimeForMinute() const;
  void CalcOfflineTime(bool isFirst);
  void SetExitGameDate();
  void SetPersonalID(const std::string& id);
  void AddHeadType(MaroviaCommon::PlayerHeadType type);
  bool IsUnlockHeadType(MaroviaCommon::PlayerHeadType type) const;
  void RegainDiamond();
  void SetShopPayDiamond(int32_t n);
  // Diamonds promised back after the player's data was cleared: has no effect.
  void SetGiveDiamond(int32_t n);
  void CompleteCompensationReward();
  bool IsSocialMediaCompleted(MaroviaCommon::SocialMediaType type) const;
  bool IsShowSocialMediaGet(MaroviaCommon::SocialMediaType type) const;
  bool IsSocialMediaAllCompleted() const;
  void AddSocialMediaCompleted(MaroviaCommon::SocialMediaType type);
  void SetShowRate();
  void SetCompleteRate();
  bool FirstVersionLowThan(const std::string& version) const;

  // Vibrations; each does nothing while the player's vibration switch is off.
  static void TapVibration(int32_t ms);
  static void CoinAnimVibration();
  static void ShipLvUpStarVibration();
  static void ShipLvUpArrowVibration();
  static void VibrateAndroid(const std::vector<int64_t>& pattern);
  static void ShipLvUpZoomInVibration();
  static void IntoShipVibration();
  static void BeginSailVibration();
  // The lucky wheel's spin: no vibration of its own.
  static void RewardWheelVibration() {}
  // Waits `delay` milliseconds of real time, then vibrates.
  static void SmogAnimVibration(int32_t delay);

  bool IsReady() const { return isReady; }
  float GameTimer() const { return gameTimer; }

  std::shared_ptr<::Marovia::UserData> UserData;
  float OfflineSeconds = 0.0f;
  int32_t OfflineMinutes = 0;
  float TarSaveTime = 20.0f;
  float AllDataSaveTime = 30.0f;

 private:
  static bool VibrationOn();
  // The rows of the social-media table, in table order.
  std::vector<const SocialMediaConfig*> SocialMediaRows() const;

  float saveDataTimer = 0.0f;
  float allDataSaveTimer = 0.0f;
  float gameTimer = 0.0f;
  bool isReady = false;
  Vosk::StorageSystem* storage = nullptr;
  AssetsManager* assetsManager = nullptr;
  ITutorialGuide* tutorialManager = nullptr;
  RemoteGameSavingManager* remoteGameSavingManager = nullptr;
};

}  // namespace Marovia
