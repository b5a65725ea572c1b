/*
 * Fills a card for a single reward: background, name, amount and picture by kind of goods, with a
 * glow that turns behind it. Init does the whole job and can be repeated on the same card, since
 * it first puts the optional parts back to a starting state. Most kinds then get their picture
 * through SetRewardBigIcon, while role shreds choose their own and may add a progress bar. The
 * turning glow never ends by itself, so disabling the card stops it.
 */
#include "merge/ui/rewards/MergeUnlocklRewardItem.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "common/enums/Const.h"
#include "common/widgets/UIShinyDataMono.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {
// Optional parts of the card may be unlinked, and then nothing happens.
void RewardCardShow(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
}  // namespace

MergeUnlocklRewardItem::~MergeUnlocklRewardItem() = default;
std::type_index MergeUnlocklRewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Caps the upper end alone, so callers must not pass a negative value. 0.5 gives 117 and 1.7 gives
// the full 234.
float MergeUnlocklRewardItem::ProgressBarW(float progress) { return std::min(progress, 1.0f) * ProgressBarMaxW; }

// The handles are emptied as well as killed, so a later Init does not act on a tween that has
// already been stopped.
void MergeUnlocklRewardItem::KillTweens() {
  for (engine::TweenPtr* t : {&_holoTween, &_progressSeq, &_conversionSeq}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

void MergeUnlocklRewardItem::Init(const RewardInfo& info) {
  // Looked up once and kept. While it is missing the texts are still filled, but no sprites are
  // set.
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  Info = info;
  // Without this, a second Init would leave two endless tweens turning the same glow.
  if (_holoTween) _holoTween->Kill();
  if (engine::RectTransform* glow = lightRect.Get()) {
    // Starts each run from the same angle, wherever the last turn was stopped.
    glow->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Half a turn takes 2 seconds and each loop goes on from where the last one ended: -180, then
    // -360, so a full turn takes 4 seconds. Linear easing keeps the speed even where the loops
    // meet.
    _holoTween = engine::TweenLocalRotate(glow, {0.0f, 0.0f, -180.0f}, 2.0f, engine::RotateMode::LocalAxisAdd)
                     ->SetEase(engine::Ease::Linear)
                     ->SetLoops(-1, engine::LoopType::Incremental);
  }
  // Large amounts are shortened by BigNum. The text is set for every kind, and the kinds that do
  // not want it hide it or show the value elsewhere.
  if (itemNumTxt) itemNumTxt->SetText("+" + Extend::ToBigNum(info.Value()).ToString());
  _itemType = info.Type;
  // From here the optional parts are set back before the switch turns on what this kind needs, so
  // a reused card shows nothing of its former goods.
  RewardCardShow(progressCon.Get(), false);
  if (itemNumTxt) itemNumTxt->gameObject()->SetActive(true);
  RewardCardShow(extraImage.Get(), info.IsExtra);
  if (UIShinyDataMono* shine = bgShiny.Get()) shine->SetEnabled(false);
  RewardCardShow(universalShredTextGroup.Get(), false);
  if (universalShredText)
    universalShredText->SetText(HudText::Format("Portrait_des_converted", sys::MakeArgs(HudText::Get("Portrait_des_universalfragment"))));

  auto background = [this](const char* name) {
    if (bg && _assetsManager) bg->SetSprite(_assetsManager->GetCommonSprite(name));
  };
  auto name = [this](const std::string& text) {
    if (itemNameText) itemNameText->SetText(text);
  };
  switch (info.Type) {
    case mc::GoodsType::coin: background(MaroviaCommon::Const::bg_reward_card_coin_s); name(HudText::Get("Task_text_cash")); break;
    case mc::GoodsType::diamond: background(MaroviaCommon::Const::bg_reward_card_dimond_s); name(HudText::Get("Main_des_diamond")); break;
    case mc::GoodsType::Oil: background(MaroviaCommon::Const::bg_reward_card_item_s); name(HudText::Get("Shop_des_fuel")); break;
    case mc::GoodsType::Exp: background(MaroviaCommon::Const::bg_reward_card_item_s); name(HudText::Get("Task_text_experience")); break;
    case mc::GoodsType::EmployeeCertificate: background(MaroviaCommon::Const::bg_reward_card_blue_s); name(HudText::Get("Main_des_certificate")); break;
    case mc::GoodsType::Invest: background(MaroviaCommon::Const::bg_reward_card_item_s); name(HudText::Get("Port_des_invest")); break;
    case mc::GoodsType::MaroviaHead:
      background(MaroviaCommon::Const::bg_reward_card_item_s);
      if (itemNameText) itemNameText->gameObject()->SetActive(true);
      // A portrait is a single thing, so it shows no amount. The number is switched on again by
      // the next Init.
      if (itemNumTxt) itemNumTxt->gameObject()->SetActive(false);
      if (_assetsManager) _assetsManager->ReleaseSailingStarAtlas();
      name(HudText::Get("Main_title_newheadportrait"));
      break;
    case mc::GoodsType::RoleShred: {
      background(MaroviaCommon::Const::bg_reward_card_item_s);
      // Shreds of type None belong to no particular role, so a RoleType left in the record is
      // ignored and the picture is asked for with None.
      const mc::RoleType role = info.RewardShredType == mc::RewardShredType::None ? mc::RoleType::None : info.RoleType;
      if (itemIcon && _assetsManager) itemIcon->SetSprite(_assetsManager->GetVisitorSherdSp(role));
      if (info.RewardShredType == mc::RewardShredType::Conversion) {
        name(HudText::Get("Portrait_des_debris"));
        RewardCardShow(lightRect.Get(), false);
      } else if (info.RewardShredType == mc::RewardShredType::Progress) {
        // Progress cards put the amount in the name's place: a value of 5 reads "+5". A CurShred
        // of 12 and a TargetShred of 20 read "12/20".
        name(sys::Format("+{0}", info.Value()));
        RewardCardShow(progressCon.Get(), true);
        if (progressText) progressText->SetText(sys::Format("{0}/{1}", info.CurShred, info.TargetShred));
        // The width follows PreProgress, not the two numbers in the text: 0.25 gives 58.5. The
        // bar's height is kept.
        if (engine::RectTransform* bar = progressBar.Get()) bar->SetSizeDelta({ProgressBarW(info.PreProgress), bar->sizeDelta().y});
      } else {
        name(HudText::Get("Portrait_des_universalfragment"));
      }
      return;  // shreds have their own pictures
    }
    // Clears the name so that an unlisted kind does not keep the previous one. The background
    // stays as it was.
    default: name(""); break;
  }
  // Reached by all kinds except RoleShred, which returns above and so keeps its shred picture.
  SetRewardBigIcon(static_cast<int32_t>(info.Type));
}

// Takes the kind as a plain number, which must be a value of mc::GoodsType. Sets the picture
// alone, leaving name and background.
void MergeUnlocklRewardItem::SetRewardBigIcon(int32_t goodsType) {
  if (!itemIcon || !_assetsManager) return;
  const auto type = static_cast<mc::GoodsType>(goodsType);
  const std::string icon = UICommon::RewardIconName(type);
  // The investment icon comes from the shop panel's sprites, the others from the common ones.
  itemIcon->SetSprite(type == mc::GoodsType::Invest ? _assetsManager->GetShopPanelSprite(icon) : _assetsManager->GetCommonSprite(icon));
}

// Enabling the card again does not restart the glow; that takes another Init.
void MergeUnlocklRewardItem::OnDisable() {
  KillTweens();
  MonoBase::OnDisable();
}

// Info, the tween handles and the assets pointer are left out, as they are set while running.
void MergeUnlocklRewardItem::DeclareFields(engine::FieldList<MergeUnlocklRewardItem>& f) {
  f.Link("bg", &MergeUnlocklRewardItem::bg);
  f.Link("itemIcon", &MergeUnlocklRewardItem::itemIcon);
  f.Link("lightRect", &MergeUnlocklRewardItem::lightRect);
  f.Link("progressBar", &MergeUnlocklRewardItem::progressBar);
  f.Link("itemNameText", &MergeUnlocklRewardItem::itemNameText);
  f.Link("itemNumTxt", &MergeUnlocklRewardItem::itemNumTxt);
  f.Link("progressText", &MergeUnlocklRewardItem::progressText);
  f.Link("universalShredText", &MergeUnlocklRewardItem::universalShredText);
  f.Link("progressCon", &MergeUnlocklRewardItem::progressCon);
  f.Link("extraImage", &MergeUnlocklRewardItem::extraImage);
  f.Link("universalShredTextGroup", &MergeUnlocklRewardItem::universalShredTextGroup);
  f.Link("bgShiny", &MergeUnlocklRewardItem::bgShiny);
}

ENGINE_COMPONENT_FIELDS(MergeUnlocklRewardItem, "MergeUnlocklRewardItem", &MergeUnlocklRewardItem::DeclareFields);

}  // namespace Marovia
