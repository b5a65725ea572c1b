#pragma once
// The information desk's visit. The enter-queue points form two lines by their mark (0: line A,
// else line B); line A is served at "ConsultPoint1", line B at "ConsultPoint2". A visitor takes
// a free place at once, else joins a line with room; a freed place calls the head of its own line
// only, and a visitor served at a place of line B leaves by "Exit2", else by "Exit1".
#include <string>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class InformationDesk;

class InformationDeskFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr const char* CustomId_Exit1 = "Exit1";
  static constexpr const char* CustomId_Exit2 = "Exit2";
  static constexpr const char* CustomId_ConsultPoint1 = "ConsultPoint1";
  static constexpr const char* CustomId_ConsultPoint2 = "ConsultPoint2";

  explicit InformationDeskFsmImpl(Building* building);
  ~InformationDeskFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  void ResetStatus() override;
  bool CanEnter() override;
  int32_t Capacity() override;
  void VisitorTask(Visitor* visitor) override;
  void VisitorToExit(Visitor* visitor) override;

  // Sends the head of the place's line to the place `customId` when it is idle.
  void NotiVisitorLineUp(const std::string& customId);

  const VisitorList& LineA() const { return _lineUpAVisitors; }
  const VisitorList& LineB() const { return _lineUpBVisitors; }

 private:
  struct Line {
    std::vector<BITrigger*>& points;
    VisitorList& standing;
    VisitorList& walking;
  };
  Line LineOf(bool lineB);
  // Takes an idle information place (`customId`: only that one) and queues the visitor's walk
  // and question there; false when none is free.
  bool VisitorToInformation(Visitor* visitor, const std::string& customId);

  std::vector<BITrigger*> _lineUpATriggers, _lineUpBTriggers;
  VisitorList _lineUpAVisitors, _lineUpBVisitors, _toLineUpAVisitors, _toLineUpBVisitors;
  InformationDesk* _desk = nullptr;
  BITrigger* _exit1 = nullptr;
  BITrigger* _exit2 = nullptr;
};

}  // namespace Marovia
