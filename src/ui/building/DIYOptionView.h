#pragma once
// The option button over a decoration slot. Until the decoration panel exists it keeps what it
// shows: the building kind, the slot, the item name and whether the slot is new.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Marovia {

class DIYOptionView : public engine::MonoBehaviour {
 public:
  ~DIYOptionView() override;

  void Init(MaroviaCommon::BuildingType bType, const std::string& customId, const std::string& diyName, bool isNew);

  MaroviaCommon::BuildingType BType{};
  std::string CustomId;
  std::string DiyName;
  bool IsNew = false;
  // Where the tutorial points at the view; the view itself when unset.
  engine::Ref<engine::Transform> TutPoint;

};

}  // namespace Marovia
