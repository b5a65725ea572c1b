#pragma once
// The exact boxed forms of what travels in module messages, so that senders and module 1 read the
// same types. Values (numbers, bools, enumerations, vectors, spans, pop-up entries) are boxed as
// themselves; lists, maps, callbacks and records travel as std::shared_ptr so the receiver gets
// the live object; scene objects travel as engine::Ref handles; table rows as const pointers.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/PanelPopData.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/Event.h"

namespace Vosk {
class UIExecutor;
}

namespace Marovia {

struct NewRoleInfo;

// Ids 3 and 4: the change callback travels as a shared pointer (possibly null), so that removal
// finds "the same action" by identity.
using PropertyChangedAction = sys::Action<MaroviaCommon::PropertyType, MaroviaCommon::PropertyChange>;
using PropertyChangedActionPtr = std::shared_ptr<PropertyChangedAction>;

// Id 39's argument.
using RoleTypeList = std::vector<MaroviaCommon::RoleType>;
using RoleTypeListPtr = std::shared_ptr<RoleTypeList>;

// Id 39's answer and id 69's argument.
using NewRoleInfoList = std::vector<std::shared_ptr<NewRoleInfo>>;
using NewRoleInfoListPtr = std::shared_ptr<NewRoleInfoList>;

// Id 120's argument; id 119 boxes one Vosk::PanelPopData by value.
using PanelPopDataList = std::vector<Vosk::PanelPopData>;
using PanelPopDataListPtr = std::shared_ptr<PanelPopDataList>;

// Id 1000's parameters.
using TrackParameters = sys::Dictionary<std::string, std::any>;
using TrackParametersPtr = std::shared_ptr<TrackParameters>;

// Id 70's target (and the HUD's counter targets).
using TransformRef = engine::Ref<engine::Transform>;

// Sprite answers (null when the asset manager has none).
using SpritePtr = std::shared_ptr<engine::Sprite>;

// Ids 121 and 122 answer the executor as its base type.
using UIExecutorPtr = std::shared_ptr<Vosk::UIExecutor>;

}  // namespace Marovia
