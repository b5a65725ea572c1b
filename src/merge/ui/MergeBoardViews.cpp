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

using Kind = mc::MergeDragState;

DesContent::~DesContent() = default;
std::type_index DesContent::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void DesContent::Init() { RefreshUI(nullptr); }

void DesContent::RefreshUI(MergeDrag* item) {
  selected_ = engine::Ref<MergeDrag>(item && !item->IsRemoved() ? item : nullptr);
  std::string name;
  if (MergeDrag* d = selected_.Get()) {
    auto* assets = Vosk::Service<AssetsManager>(thisScope_);
    const MergeExtraRewardInfo* extra = nullptr;
    if (assets && d->mergeDragState == Kind::Money && assets->Merge().MergeExtraRewardInfo)
      extra = assets->Merge().MergeExtraRewardInfo->Find(d->mergeId);
    if (assets && d->mergeDragState == Kind::Diamond && assets->Merge().MergeDiamondRewardInfo)
      extra = assets->Merge().MergeDiamondRewardInfo->Find(d->mergeId);
    if (extra) {
      name = HudText::Get(extra->ItemName);
    } else if (assets && assets->Merge().MergeConfigInfo && (d->mergeDragState == Kind::Merge || d->mergeDragState == Kind::NotMerge)) {
      if (const MergeConfigInfo* row = assets->Merge().MergeConfigInfo->Find(d->mergeId)) name = HudText::Get(row->ItemName);
    }
  }
  if (engine::Text* t = nameText.Get()) t->SetText(name);
  if (engine::Text* t = timeText.Get()) t->SetText({});
}

void DesContent::ShowGetBtn(bool, bool) {}

void DesContent::RefreshOutputUI(int32_t) { RefreshUI(nullptr); }

void DesContent::RefreshBubbleTimeText(MergeDrag* item) {
  if (engine::Text* t = timeText.Get(); t && item) t->SetText(item->MergeRemainingTimeStr());
}

void DesContent::RefreshAdMoneyTimeText(MergeDrag* item) {
  if (engine::Text* t = timeText.Get(); t && item) t->SetText(item->AdMoneyRemainingTimeStr());
}

void DesContent::RefreshBoxTimeText(MergeDrag* item) {
  if (engine::Text* t = timeText.Get(); t && item && item == Selected()) t->SetText(item->GetBoxTimeTextStr());
}

void DesContent::RefreshOutputMergeBtn(MergeDrag* item) { RefreshBoxTimeText(item); }

void DesContent::DeclareFields(engine::FieldList<DesContent>& f) {
  f.Link("nameText", &DesContent::nameText);
  f.Link("timeText", &DesContent::timeText);
}

ENGINE_COMPONENT_FIELDS(DesContent, "DesContent", &DesContent::DeclareFields);

MergeRewardContent::~MergeRewardContent() = default;
std::type_index MergeRewardContent::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

void MergeRewardContent::RefreshUI(int32_t, engine::Transform* trans) {
  engine::GameObject* go = trans ? trans->gameObject() : nullptr;
  MergeDrag* item = go ? go->GetComponent<MergeDrag>() : nullptr;
  if (item && !item->IsRemoved()) item->Remove();
}

ENGINE_COMPONENT_FIELDS(MergeRewardContent, "MergeRewardContent", [](engine::FieldList<MergeRewardContent>&) {});

RewardDetail::~RewardDetail() = default;
std::type_index RewardDetail::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }
void RewardDetail::RefreshUI(const GoodsInfo&, int32_t) {}
ENGINE_COMPONENT_FIELDS(RewardDetail, "RewardDetail", [](engine::FieldList<RewardDetail>&) {});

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
