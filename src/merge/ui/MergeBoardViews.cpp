#include "merge/ui/MergeBoardViews.h"

#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "merge/board/MergeDrag.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

MergeRuleImageBtn::~MergeRuleImageBtn() = default;
std::type_index MergeRuleImageBtn::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }
void MergeRuleImageBtn::Init(Building*) {}
ENGINE_COMPONENT_FIELDS(MergeRuleImageBtn, "MergeRuleImageBtn", [](engine::FieldList<MergeRuleImageBtn>&) {});

BuildingMergeMaxLvTips::~BuildingMergeMaxLvTips() = default;
std::type_index BuildingMergeMaxLvTips::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void BuildingMergeMaxLvTips::Show(engine::RectTransform* rect) {
  gameObject()->SetActive(true);
  if (rect) transform()->SetPosition(rect->position());
}

ENGINE_COMPONENT_FIELDS(BuildingMergeMaxLvTips, "BuildingMergeMaxLvTips", [](engine::FieldList<BuildingMergeMaxLvTips>&) {});

}  // namespace Marovia
