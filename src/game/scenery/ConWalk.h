#pragma once
// A group of passers-by walking the stroll points of a port. Each cycle draws a new look for every
// walker; the last walker that walks starts the next cycle when it arrives. Hiding the group stops
// the walkers where they are; showing it again starts a new cycle 0.5 s later.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

class StrollPoint;
class Visitor;

class ConWalk : public engine::MonoBehaviour {
 public:
  static constexpr float StartDelay = 0.5f;
  static constexpr float WalkerDepth = -1.9f;

  ConWalk();
  ~ConWalk() override;
  void OnEnable() override;
  void OnDisable() override;

  // One walk cycle; nothing while the group is hidden.
  void ResetWalk();

  // The walk's stroll points, and the walkers' parent while they walk.
  engine::Ref<engine::Transform> conWalk;
  // The walkers' parent when they are made.
  engine::Ref<engine::Transform> visitorObj;
  // The walker's person template, by its name among the assets manager's person templates (a
  // scene visitor cannot be copied).
  std::string commonVisitor = "Visitor";
  int32_t Count = 0;
  bool IsOnlyVisitor = false;
  MaroviaCommon::RoleType VisitorName = MaroviaCommon::RoleType::None;

  std::vector<MaroviaCommon::RoleType> roleTypes{
      MaroviaCommon::RoleType::Normal1, MaroviaCommon::RoleType::Normal2, MaroviaCommon::RoleType::Normal3,
      MaroviaCommon::RoleType::Normal4, MaroviaCommon::RoleType::Normal5, MaroviaCommon::RoleType::Normal6};
  std::vector<MaroviaCommon::RoleType> onlyVisitor;
  std::vector<engine::Ref<Visitor>> visitors;
  std::vector<StrollPoint*> strollPoints;
  bool isShowPort = false;


 private:
  engine::Routine Begin(uint32_t showing);
  void MakeWalkers();

  bool made_ = false;
  // Counts shows and hides, so a start still waiting from an earlier show does nothing.
  uint32_t showings_ = 0;
};

}  // namespace Marovia
