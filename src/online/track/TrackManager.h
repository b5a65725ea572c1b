#pragma once
// Analytics: events, user properties and attribution. Only the user properties are sent so far;
// the events and their records come with the analytics issue.
#include <any>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "framework/scope/LoopInterfaces.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class TrackManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(TrackManager, "Marovia.TrackManager", PendingExecutor, Vosk::IUpdate)
  ~TrackManager() override;
 public:
  static constexpr const char* ABTestProperty = "abtest";
  static constexpr const char* ABTestLocalProperty = "abtest_local";

  // Hands the game scope to the automatic pop-up queue, and takes it back on disposal.
  void OnInit() override;
  void Update(float) override {}
  // A primitive value (text, number, boolean), sent to the analytics library.
  void SetUserProperty(const std::string& key, const std::any& value);
  // The A/B scheme taken from the remote description, and the one chosen locally.
  void SetABTest(const std::string& value) { SetUserProperty(ABTestProperty, std::any(value)); }
  void SetABTestLocal(const std::string& value) { SetUserProperty(ABTestLocalProperty, std::any(value)); }

  // Analytics of a resource gain, and of one credited to a building. Nothing is sent until the
  // analytics events exist.
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      const std::string& resevtId);
  virtual void ResGet(MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType, int32_t value,
                      int32_t buildID);
  // Attribution hooks: this game sends no attribution events.
  virtual void AdjustEvent(const std::string& key);
  virtual void AdjustUserEvent(const std::string& key);
  // Analytics of a ship level-up and of a tutorial step; nothing is sent yet.
  virtual void MaroviaLevelUp();
  virtual void Guide(MaroviaCommon::TutMode mode);
  // Event "counting" of a port unlocked by the ship level ("target_key" "unlock_port",
  // "target_id" the port number).
  virtual void PortUnlockEF(int32_t id);
  // Attribution of the 8th and 9th completed voyages: this game sends no attribution events.
  virtual void SailEnd();
  // Speed-up counting hook: this game records nothing.
  virtual void SpeedUpCounting();
  // A passed jigsaw round and an opened merge board; nothing is sent yet.
  virtual void JigsawPuzzlePassTheLevelTrack(int32_t round);
  virtual void OpenMergeTrack(int32_t id, const std::string& key, const std::string& value);
  // A special event ended without being completed; the ids are kept until the events are sent.
  virtual void SpecialEventIncomplete(int32_t eventId) { incompleteEvents.push_back(eventId); }
  std::vector<int32_t> incompleteEvents;
  // The tutorial steps reported so far, until the events are sent.
  std::vector<MaroviaCommon::TutMode> guides;

 protected:
  void Disposeable(bool disposing) override;
};

}  // namespace Marovia
