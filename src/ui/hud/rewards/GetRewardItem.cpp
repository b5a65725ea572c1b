/*
 * Fills a reward card from a RewardInfo and plays the two shred animations on it. Init comes
 * first: it stores the info, resets the optional parts and sets background, name and icon by goods
 * type. The progress animation then reads the stored info, while the conversion animation turns a
 * shred card into a universal shred card. Each running tween has a handle, which is killed before
 * a restart and when the card is disabled.
 */
#include "ui/hud/rewards/GetRewardItem.h"

#include <algorithm>
#include <cstdlib>

#include "common/bignum/BigNum.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

GetRewardItem::~GetRewardItem() = default;
std::type_index GetRewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Only the upper end is capped: 0.5 gives half of ProgressBarMaxW, and 1.4 gives the full width
// and no more.
float GetRewardItem::ProgressBarW(float progress) { return std::min(progress, 1.0f) * ProgressBarMaxW; }

// Gives the background sprite name and the text key of a goods type. An empty string means there
// is none, and it must not be replaced by null, because Init reads the first character. DIYShin
// and RoleShred have no key because Init sets their names itself.
GetRewardItem::Look GetRewardItem::LookOf(mc::GoodsType type) {
  using G = mc::GoodsType;
  switch (type) {
    case G::coin: return {"bg_reward_card_coin", "Task_text_cash"};
    case G::diamond: return {"bg_reward_card_dimond", "Main_des_diamond"};
    case G::Oil: return {"bg_reward_card_blue", "Shop_des_fuel"};
    case G::Exp: return {"bg_reward_card_blue", "Task_text_experience"};
    case G::EmployeeCertificate: return {"bg_reward_card_blue", "Main_des_certificate"};
    case G::DIYShin: return {"bg_reward_card_item", ""};
    case G::Invest: return {"bg_reward_card_blue", "Port_des_invest"};
    case G::RoleShred: return {"bg_reward_card_item", ""};
    case G::MaroviaHead: return {"bg_reward_card_item", "Main_title_newheadportrait"};
    case G::MergeUnlockKey: return {"bg_reward_card_blue", "Merge_des_name_key"};
    default: return {"", ""};
  }
}

void GetRewardItem::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Image* icon = itemIcon.Get()) icon->SetSprite(sprite);
}

void GetRewardItem::SetName(const std::string& text, bool shown) {
  if (engine::Text* name = itemNameText.Get()) {
    name->SetText(text);
    name->gameObject()->SetActive(shown);
  }
}

// Sets the common state first and lets the switch override it, so a card can be filled again with
// another type without keeping parts of the old one. Null info leaves the look unchanged but
// clears Info. Without the assets service the texts are still set and the loaded images are
// skipped.
void GetRewardItem::Init(std::shared_ptr<RewardInfo> info, const std::string& diyShinId, mc::BuildingType buildingType) {
  Info = std::move(info);
  if (!Info) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  // The spin loops without end, so the old one has to go before a refilled card starts another on
  // the same light.
  if (_holoTween) _holoTween->Kill();
  _holoTween = nullptr;
  if (engine::RectTransform* light = lightRect.Get()) {
    light->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // Half a turn every 2 s at constant speed. Incremental loops go on from where the last one
    // ended (-180, -360, -540), so the light does not jump back.
    _holoTween = engine::TweenLocalRotate(light, {0.0f, 0.0f, -180.0f}, 2.0f, engine::RotateMode::FastBeyond360)
                     ->SetEase(engine::Ease::Linear)
                     ->SetLoops(-1, engine::LoopType::Incremental);
  }
  _itemType = Info->Type;
  OnRefreshText(Info->Value());
  SetActive(progressCon.Get(), false);
  SetActive(itemNumTxt.Get(), true);
  SetActive(extraImage.Get(), Info->IsExtra);
  SetActive(universalShredTextGroup.Get(), false);
  if (engine::Text* t = universalShredText.Get())
    t->SetText(HudText::Format("Portrait_des_converted", sys::MakeArgs(HudText::Get("Portrait_des_universalfragment"))));

  const Look look = LookOf(_itemType);
  if (engine::Image* back = bg.Get(); back && assets && *look.background)
    back->SetSprite(assets->GetMainAtlasSprite(look.background));
  SetName(*look.nameKey ? HudText::Get(look.nameKey) : std::string());
  const std::string iconName = UICommon::RewardIconName(_itemType);
  using G = mc::GoodsType;
  switch (_itemType) {
    case G::DIYShin:
      SetName("", false);
      if (assets) {
        SetIcon(assets->LoadDIYAtlas(buildingType, diyShinId));
        assets->ReleaseSailingStarAtlas();
      }
      break;
    case G::Invest:
    case G::MergeUnlockKey:
      if (assets) SetIcon(assets->GetShopPanelSprite(iconName));
      break;
    case G::MaroviaHead:
      // This reward shows no amount, and its picture comes from the card's own halloweenHeadSp
      // field instead of the assets service.
      SetActive(itemNumTxt.Get(), false);
      SetIcon(halloweenHeadSp);
      if (assets) assets->ReleaseSailingStarAtlas();
      break;
    case G::RoleShred:
      // A conversion card starts as the visitor's own shred with the light off;
      // ShowUniversalShreds later swaps the icon and name and turns the light on.
      if (Info->RewardShredType == mc::RewardShredType::Conversion) {
        SetName(HudText::Get("Portrait_des_debris"));
        if (assets) SetIcon(assets->GetVisitorSherdSp(Info->RoleType));
        SetActive(lightRect.Get(), false);
      } else if (Info->RewardShredType == mc::RewardShredType::Progress) {
        SetName("+" + std::to_string(Info->Value()));
        SetActive(progressCon.Get(), true);
        if (engine::Text* t = progressText.Get())
          t->SetText(std::to_string(Info->CurShred) + "/" + std::to_string(Info->TargetShred));
        // The bar starts at the progress before the reward, which leaves PlayShredProgressAnim the
        // stretch up to CurProgress to animate.
        if (engine::RectTransform* bar = progressBar.Get())
          bar->SetSizeDelta({ProgressBarW(Info->PreProgress), bar->sizeDelta().y});
        if (assets) SetIcon(assets->GetVisitorSherdSp(Info->RoleType));
      } else {
        // Any other shred type is shown as a universal fragment from the start, with
        // RoleType::None selecting the icon.
        SetName(HudText::Get("Portrait_des_universalfragment"));
        if (assets) SetIcon(assets->GetVisitorSherdSp(mc::RoleType::None));
      }
      break;
    default:
      if (assets && !iconName.empty()) SetIcon(assets->GetCommonSprite(iconName));
      break;
  }
}

void GetRewardItem::OnRefreshText(int32_t unm) {
  if (engine::Text* t = itemNumTxt.Get()) t->SetText("+" + BigNum(unm).ToString());
}

// Runs bar and counter side by side for 0.3 s and then calls cb. Without a bar or info an equally
// long pause takes their place, so cb comes at the same time.
void GetRewardItem::PlayShredProgressAnim(std::function<void()> cb) {
  if (_progressSeq) _progressSeq->Kill();
  _progressSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* bar = progressBar.Get(); bar && Info)
    _progressSeq->Append(engine::TweenSizeDelta(bar, {ProgressBarW(Info->CurProgress), bar->sizeDelta().y}, 0.3f));
  else
    _progressSeq->AppendInterval(0.3f);
  if (Info && Info->CurShred != Info->PreShred) {
    // The counter runs from the shreds before to the shreds after over the same 0.3 s.
    const int32_t from = Info->PreShred, to = Info->CurShred, target = Info->TargetShred;
    // For 12 to 15 of 20 there are 3 steps, showing 13/20, 14/20 and 15/20 at 0.1, 0.2 and 0.3 s.
    // A falling count steps down the same way. The check above guarantees at least one step, so
    // the division below is never by zero.
    const int32_t steps = std::abs(to - from);
    engine::Ref<engine::Text> text(progressText.Get());
    for (int32_t k = 1; k <= steps; ++k) {
      const int32_t shown = from + (to > from ? k : -k);
      _progressSeq->InsertCallback(0.3f * static_cast<float>(k) / static_cast<float>(steps), [text, shown, target] {
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(shown) + "/" + std::to_string(target));
      });
    }
  }
  // Captures this directly, so the sequence must not outlive the card; OnDisable kills it. The
  // text is written once more from Info so that it ends on the final numbers even when no steps
  // were added.
  _progressSeq->AppendCallback([this, cb = std::move(cb)] {
    if (engine::Text* t = progressText.Get(); t && Info)
      t->SetText(std::to_string(Info->CurShred) + "/" + std::to_string(Info->TargetShred));
    if (cb) cb();
  });
}

// The switch in the middle of the conversion. The text group is made transparent before it is
// activated, so it does not flash up before its fade.
void GetRewardItem::ShowUniversalShreds() {
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (assets) SetIcon(assets->GetVisitorSherdSp(mc::RoleType::None));
  SetName(HudText::Get("Portrait_des_universalfragment"));
  SetActive(lightRect.Get(), true);
  if (engine::CanvasGroup* group = universalShredTextGroup.Get()) {
    group->SetAlpha(0.0f);
    group->gameObject()->SetActive(true);
  }
}

// Timeline: the first light swells to 1.5 by 0.15 s and settles at 1.3 by 1.15 s, where the second
// light takes over. That one reaches 2.7 at 1.35 s, the card's content changes at this peak, and
// the light shrinks away while the text fades in. cb follows at 1.7 s.
void GetRewardItem::PlayShredConversionAnim(std::function<void()> cb) {
  if (_conversionSeq) _conversionSeq->Kill();
  _conversionSeq = engine::Tweens::Sequence();
  engine::RectTransform* light1 = shredLight1.Get();
  engine::RectTransform* light2 = shredLight2.Get();
  if (light1) {
    light1->SetLocalScale({1.0f, 1.0f, 1.0f});
    light1->gameObject()->SetActive(true);
  }
  if (light2) {
    light2->SetLocalScale({1.0f, 1.0f, 1.0f});
    light2->gameObject()->SetActive(false);
  }
  // A missing light is replaced by a pause of the same length, which keeps the callbacks at their
  // times.
  auto step = [this](engine::Transform* t, float to, float d) {
    if (t) _conversionSeq->Append(engine::TweenScale(t, to, d)->SetEase(engine::Ease::OutQuad));
    else _conversionSeq->AppendInterval(d);
  };
  step(light1, 1.5f, 0.15f);
  step(light1, 1.3f, 1.0f);
  engine::Ref<GetRewardItem> self(this);
  _conversionSeq->AppendCallback([self] {
    GetRewardItem* item = self.Get();
    if (!item) return;
    SetActive(item->shredLight1.Get(), false);
    SetActive(item->shredLight2.Get(), true);
  });
  step(light2, 2.7f, 0.2f);
  _conversionSeq->AppendCallback([self] {
    if (GetRewardItem* item = self.Get()) item->ShowUniversalShreds();
  });
  step(light2, 0.0f, 0.35f);
  // Has to follow the shrink step directly, because Join starts the fade together with what was
  // appended last.
  if (engine::CanvasGroup* group = universalShredTextGroup.Get())
    _conversionSeq->Join(engine::TweenFade(group, 1.0f, 0.35f)->SetEase(engine::Ease::OutQuad));
  // cb stands outside the check on the card, so it is called even if the card no longer exists by
  // then.
  _conversionSeq->AppendCallback([self, cb = std::move(cb)] {
    if (GetRewardItem* item = self.Get()) SetActive(item->shredLight2.Get(), false);
    if (cb) cb();
  });
}

// Stops the endless light spin as well as both shred sequences. Init starts the spin again when
// the card is next filled.
void GetRewardItem::OnDisable() {
  if (_progressSeq) _progressSeq->Kill();
  if (_conversionSeq) _conversionSeq->Kill();
  if (_holoTween) _holoTween->Kill();
}

// Ties the names used in the template to the members. The first four go through accessor pairs,
// the others straight to the member; the head sprite is registered as a value, not as a link to
// another object.
ENGINE_COMPONENT_FIELDS(GetRewardItem, "GetRewardItem", [](engine::FieldList<GetRewardItem>& f) {
  f.Link("itemNumTxt", &GetRewardItem::NumText, &GetRewardItem::SetNumText);
  f.Link("progressText", &GetRewardItem::ProgressText, &GetRewardItem::SetProgressText);
  f.Link("progressBar", &GetRewardItem::ProgressBar, &GetRewardItem::SetProgressBar);
  f.Link("progressCon", &GetRewardItem::ProgressCon, &GetRewardItem::SetProgressCon);
  f.Link("bg", &GetRewardItem::bg);
  f.Link("itemIcon", &GetRewardItem::itemIcon);
  f.Link("itemNameText", &GetRewardItem::itemNameText);
  f.Link("lightRect", &GetRewardItem::lightRect);
  f.Link("extraImage", &GetRewardItem::extraImage);
  f.Link("shredLight1", &GetRewardItem::shredLight1);
  f.Link("shredLight2", &GetRewardItem::shredLight2);
  f.Link("universalShredTextGroup", &GetRewardItem::universalShredTextGroup);
  f.Link("universalShredText", &GetRewardItem::universalShredText);
  f.Value("halloweenHeadSp", &GetRewardItem::halloweenHeadSp);
});

}  // namespace Marovia
