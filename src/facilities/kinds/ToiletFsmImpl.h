#pragma once
// The toilet's visitor flow: in through the door, a random free cubicle (the visitor hidden behind
// its occupied door), the first free basin, out through the exit. The door and exit follow the
// building's mirroring. With every basin busy the visitor leaves unwashed rather than wait.
#include <string>

#include "data/records/FacilityRecords.h"
#include "engine/core/Ref.h"
#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class Toilet;

class ToiletFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr const char* CustomId_Door1 = "Door1";
  static constexpr const char* CustomId_Door2 = "Door2";
  static constexpr const char* CustomId_Exit1 = "Exit1";
  static constexpr const char* CustomId_Exit2 = "Exit2";

  explicit ToiletFsmImpl(Building* building);
  ~ToiletFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  void VisitorToExit(Visitor* visitor) override;

  void ShowToiletDoor(const std::string& customId, bool show, bool enter);
  // The visitor is out of its cubicle: the cubicle is freed and a basin taken.
  void VisitorToWash(Visitor* visitor, FacilityType fType, const std::string& customId);

  BITrigger* Door() const { return _door.Get(); }
  BITrigger* Exit() const { return _exit.Get(); }

 private:
  void VisitorToToilet(Visitor* visitor);

  Toilet* _toilet = nullptr;
  engine::Ref<BITrigger> _door;
  engine::Ref<BITrigger> _exit;
};

}  // namespace Marovia
