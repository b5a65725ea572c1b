#pragma once
// What the save model (and the profile) tell the services above them, each at its own point among
// the model's steps, so the order of the calls stays the model's. Each interface is implemented by
// the one service named beside it and found with In(scope, findInParent), which asks the scope for
// that service: the data never includes the world or the features.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"

namespace Vosk {
class ILifeScope;
}  // namespace Vosk

namespace Marovia {

// SailingManager: the voyage's record was read; offline time is to be settled; is the ship in port.
class ISailing {
 public:
  virtual ~ISailing() = default;
  static ISailing* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void InitSailingData() = 0;
  virtual void HandleSailingOfflineData(bool isFirst) = 0;
  virtual bool IsAtPort() const = 0;
};

// PortBuildingManager: a port building was added to the record.
class IPortBuildings {
 public:
  virtual ~IPortBuildings() = default;
  static IPortBuildings* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void PortUpLevel(PortType portType) = 0;
};

// PortCollectionManager: a level-up may open a port.
class IPortCollection {
 public:
  virtual ~IPortCollection() = default;
  static IPortCollection* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void AddPort() = 0;
};

// ActivityCarouselManager: a level-up may open the first activity; jigsaw fragments were won.
class IActivityCarousel {
 public:
  virtual ~IActivityCarousel() = default;
  static IActivityCarousel* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void FirstActivityOpen(bool isLaunch) = 0;
  virtual void AddJigsawPuzzleFragment(const std::vector<int32_t>& fragments) = 0;
};

// MainPanelManager: an activity's prop count changed.
class IActivityEntries {
 public:
  virtual ~IActivityEntries() = default;
  static IActivityEntries* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId) = 0;
};

// RewardWheelManager: the wheel's record was read.
class IRewardWheel {
 public:
  virtual ~IRewardWheel() = default;
  static IRewardWheel* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void RefreshTime() = 0;
};

// NotificationManager: a daily advert counter reached its limit.
class IAdReminders {
 public:
  virtual ~IAdReminders() = default;
  static IAdReminders* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void AdCountResetNoti() = 0;
};

// LeaderboardSimulateManager: diamonds were spent.
class ILeaderboardSpend {
 public:
  virtual ~ILeaderboardSpend() = default;
  static ILeaderboardSpend* In(Vosk::ILifeScope* scope, bool findInParent = false);
  virtual void AddLeaderboardSpendDiamonds(int32_t diamond) = 0;
};

}  // namespace Marovia
