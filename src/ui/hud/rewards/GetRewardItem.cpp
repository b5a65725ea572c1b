#include "ui/hud/rewards/GetRewardItem.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace Marovia {

namespace mc = MaroviaCommon;

GetRewardItem::~GetRewardItem() = default;
std::type_index GetRewardItem::LifeScopeType() const { return typeid(MaroviaLifetimeScope); }

float GetRewardItem::ProgressBarW(float progress) { return std::min(progress, 1.0f) * ProgressBarMaxW; }

void GetRewardItem::Init(std::shared_ptr<RewardInfo> info, const std::string& /*diyShinId*/,
                         mc::BuildingType /*buildingType*/) {
  Info = std::move(info);
  if (!Info) return;
  _itemType = Info->Type;
  OnRefreshText(Info->Value());
  if (engine::RectTransform* con = progressCon.Get()) {
    const bool progress = Info->Type == mc::GoodsType::RoleShred && Info->RewardShredType == mc::RewardShredType::Progress;
    con->gameObject()->SetActive(progress);
    if (progress) {
      if (engine::Text* t = progressText.Get())
        t->SetText(std::to_string(Info->CurShred) + "/" + std::to_string(Info->TargetShred));
      if (engine::RectTransform* bar = progressBar.Get())
        bar->SetSizeDelta({ProgressBarW(Info->PreProgress), bar->sizeDelta().y});
    }
  }
}

void GetRewardItem::OnRefreshText(int32_t unm) {
  if (engine::Text* t = itemNumTxt.Get()) t->SetText("+" + BigNum(unm).ToString());
}

void GetRewardItem::PlayShredProgressAnim(std::function<void()> cb) {
  if (_progressSeq) _progressSeq->Kill();
  _progressSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* bar = progressBar.Get(); bar && Info)
    _progressSeq->Append(engine::TweenSizeDelta(bar, {ProgressBarW(Info->CurProgress), bar->sizeDelta().y}, 0.3f));
  else
    _progressSeq->AppendInterval(0.3f);
  _progressSeq->AppendCallback([this, cb = std::move(cb)] {
    if (engine::Text* t = progressText.Get(); t && Info)
      t->SetText(std::to_string(Info->CurShred) + "/" + std::to_string(Info->TargetShred));
    if (cb) cb();
  });
}

void GetRewardItem::PlayShredConversionAnim(std::function<void()> cb) {
  if (_conversionSeq) _conversionSeq->Kill();
  _conversionSeq = engine::Tweens::Sequence();
  // Flash, burst, then the card reads as universal shreds.
  _conversionSeq->AppendInterval(0.15f + 1.0f + 0.2f + 0.35f);
  _conversionSeq->AppendCallback([cb = std::move(cb)] {
    if (cb) cb();
  });
}

void GetRewardItem::OnDisable() {
  if (_progressSeq) _progressSeq->Kill();
  if (_conversionSeq) _conversionSeq->Kill();
}

ENGINE_COMPONENT_FIELDS(GetRewardItem, "GetRewardItem", [](engine::FieldList<GetRewardItem>& f) {
  f.Link("itemNumTxt", &GetRewardItem::NumText, &GetRewardItem::SetNumText);
  f.Link("progressText", &GetRewardItem::ProgressText, &GetRewardItem::SetProgressText);
  f.Link("progressBar", &GetRewardItem::ProgressBar, &GetRewardItem::SetProgressBar);
  f.Link("progressCon", &GetRewardItem::ProgressCon, &GetRewardItem::SetProgressCon);
});

}  // namespace Marovia
