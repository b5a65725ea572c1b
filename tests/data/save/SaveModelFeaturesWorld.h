/*
 * Gives feature tests replacements for the save model's neighbours. The recording classes override
 * single virtual methods of the real managers and append the arguments to public vectors, which a
 * test reads after driving the model. The port double also hands the call on to the real manager,
 * while the other recorders stop it there. The building double answers lookups from a list the
 * test fills. FeaturesTest keeps a pointer to each service, so a test can reach it beside the
 * model it boots.
 */
#pragma once
// The save model's feature world: the save-model scope with the port buildings, notifications,
// activity entries and rotation, analytics and voyage as recording doubles or the real stand-ins,
// and a singleton building manager that answers the buildings a test places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "online/notification/NotificationManager.h"
#include "online/OnlineParamManager.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/core/EnumNames.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace savetest {

using namespace Marovia;
namespace mc = MaroviaCommon;
using Calls = std::vector<std::string>;

// RecordingHud drops the arguments; this one keeps them with the message id, so a test can check
// what was sent.
class HudWithArgs : public MainUIExecutor {
  SYS_TYPE(HudWithArgs, "Test.HudWithArgs", MainUIExecutor)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.push_back({msgID, args}); }
  int32_t Count(MainPanelMsg msg) const {
    int32_t n = 0;
    // Each comparison adds 0 or 1: with ids 4, 7, 4 in the list, asking for 4 gives 2.
    for (const auto& m : messages) n += m.first == static_cast<int32_t>(msg);
    return n;
  }
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

class RecordingPortBuildings : public PortBuildingManager {
  SYS_TYPE(RecordingPortBuildings, "Test.RecordingPortBuildings", PortBuildingManager)
 public:
  void PortUpLevel(PortType portType) override {
    ups.push_back(portType);
    // The base call keeps the real behaviour, so a test sees its effects as well as the entry in
    // ups.
    PortBuildingManager::PortUpLevel(portType);
  }
  std::vector<PortType> ups;
};

class RecordingEntries : public MainPanelManager {
  SYS_TYPE(RecordingEntries, "Test.RecordingEntries", MainPanelManager)
 public:
  void RefreshActivityEntryPropNum(mc::ActivityId id) override { refreshed.push_back(id); }
  std::vector<mc::ActivityId> refreshed;
};

class RecordingRotation : public ActivityCarouselManager {
  SYS_TYPE(RecordingRotation, "Test.RecordingRotation", ActivityCarouselManager)
 public:
  void AddJigsawPuzzleFragment(const std::vector<int32_t>& f) override { fragments.push_back(f); }
  std::vector<std::vector<int32_t>> fragments;
};

class RecordingTracks : public TrackManager {
  SYS_TYPE(RecordingTracks, "Test.RecordingTracks", TrackManager)
 public:
  void SpeedUpCounting() override { calls.push_back("SpeedUpCounting"); }
  void JigsawPuzzlePassTheLevelTrack(int32_t round) override { calls.push_back("Jigsaw " + std::to_string(round)); }
  void OpenMergeTrack(int32_t id, const std::string& k, const std::string& v) override {
    calls.push_back("OpenMerge " + std::to_string(id) + " " + k + " " + v);
  }
  Calls calls;
};

// The building manager is a singleton: this one answers the buildings a test places.
class PlacedBuildings : public BuildingManager {
 public:
  // The type and the flag are ignored. The first placed building with this bId wins, and an empty
  // list or an unknown id gives null.
  Building* GetBuilding(mc::BuildingType, int32_t id, bool) const override {
    for (Building* b : placed)
      if (b->bId == id) return b;
    return nullptr;
  }
  void RefreshAllMergeDisplayItem() override { ++mergeRefreshes; }
  // Plain pointers that this class does not delete; a building must stay alive while listed,
  // because GetBuilding reads its bId.
  std::vector<Building*> placed;
  int32_t mergeRefreshes = 0;
};
class FeaturesTest : public SaveModelTest {
 protected:
  FeaturesTest();
  ~FeaturesTest() override;
  void SetUp() override;

  Building* Place(int32_t bId, int32_t earning = 0);
  std::shared_ptr<BuildingMergeInfo> Board(int32_t bId, mc::BuildingMergeState state, int32_t round = 1);
  // Looks at the disk, not at the model's memory.
  bool Saved(const std::string& key) const { return std::filesystem::exists(FileOf(key)); }
  // Removing an absent file is no error. After this, Saved shows whether a later step writes the
  // record again.
  void Forget(const std::string& key) const { std::filesystem::remove(FileOf(key)); }
  std::string SavedText(const std::string& key) const { return ReadText(FileOf(key)); }

  PlacedBuildings* buildings_ = nullptr;
  // Made in SaveModelFeaturesWorld.cpp, once for the feature tests.
  std::shared_ptr<HudWithArgs> hud;
  std::shared_ptr<RecordingPortBuildings> ports;
  std::shared_ptr<NotificationManager> notifications;
  std::shared_ptr<RecordingEntries> entries;
  std::shared_ptr<RecordingRotation> rotation;
  std::shared_ptr<RecordingTracks> tracks;
  std::shared_ptr<SailingManager> sailing;
};

}  // namespace savetest
