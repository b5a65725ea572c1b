/*
 * Runs the limited-time pack panel, where the player picks a tier, fills its slots with goods and
 * pays. Show collects the child widgets into lists and maps keyed by tier Id, opens on a tier and
 * starts the opening animation; the other methods rely on what it collected. Later input comes
 * through button clicks or Invoke. The selected tier, _selectableConfig, is the state nearly every
 * step reads, while the goods chosen per slot are kept by GiftManager and redrawn from there after
 * each change. OnHide lifts the pause that Show set and stops the running tweens.
 */
#include "store/offers/sailing/SailingStarGiftPanel.h"

#include <algorithm>

#include "common/i18n/I18n.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/json/JsonConvert.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SailingStarGiftPanelMsg.h"
#include "store/offers/StoreIAPManager.h"
#include "store/offers/sailing/SailingStarItems.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void SailingPanelShow(engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

template <class T>
void SailingPanelText(const engine::Ref<T>& t, const std::string& text) {
  if (T* label = t.Get()) label->SetText(text);
}

// A missing translation shows the key itself, so the label is not left with old text.
std::string SailingPanelKeyText(const char* key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}

}  // namespace

SailingStarGiftPanel::~SailingStarGiftPanel() = default;

void SailingStarGiftPanel::ReadFields(const engine::ComponentFields& f) {
  Vosk::UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("payBtn", payBtn);
  f.Reference("maskBtn", maskBtn);
  f.Reference("timeText", timeText);
  f.Reference("payText", payText);
  f.Reference("homebuText", homebuText);
  f.Reference("selectText", selectText);
  f.Reference("goodsTrans", goodsTrans);
  f.Reference("bottomArrow", bottomArrow);
  f.Reference("packBtnTran", packBtnTran);
  f.Reference("selectContent", selectContent);
  f.Reference("goodsTranAnima", goodsTranAnima);
  f.Reference("discountCon", discountCon);
  f.Reference("packBtnLightTran", packBtnLightTran);
  f.Reference("goodsArrow", goodsArrow);
  f.Reference("titleBgAnima", titleBgAnima);
  f.Reference("bottomBg", bottomBg);
  f.Reference("topBg", topBg);
  f.Reference("topBgAlpha", topBgAlpha);
  f.Reference("sailingStarAlpha", sailingStarAlpha);
  // A curve that cannot be parsed only gives a warning, and reading goes on with the next field.
  if (const sys::Json* raw = f.Raw("showCurve")) {
    std::string error;
    if (!engine::AnimationCurve::TryFromJson(*raw, showCurve, &error)) f.Warn("showCurve", error);
  }
  showAnimDua = f.GetFloat("showAnimDua", showAnimDua);
}

ENGINE_TEMPLATE_COMPONENT(SailingStarGiftPanel, "SailingStarGiftPanel");

// The position in this list is what pairs a tier with its page, badge, light and pack button,
// which are found by child index, so the table's order must match the order of the children. The
// pointers belong to the offer table and are not to be freed. Without a scope or an asset manager
// the list is empty and the panel selects nothing.
std::vector<const SelectableConfig*> SailingStarGiftPanel::Tiers() const {
  std::vector<const SelectableConfig*> out;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  if (!assets) return out;
  for (const auto& [key, row] : assets->Offers().gift_limitedtime)
    if (row) out.push_back(row.get());
  return out;
}

// Takes the first entry marked Recruit. FillPage leaves all such entries out of the selectable
// options, so the fixed good never takes up an option number.
const Selectable* SailingStarGiftPanel::FixedOf(const SelectableConfig& row) const {
  for (const Selectable& s : row.Infos)
    if (s.Recruit) return &s;
  return nullptr;
}

void SailingStarGiftPanel::Show(const sys::Args& args) {
  Vosk::UIPanel::Show(args);
  isCloseTween = false;
  // The flag makes the pause happen once even if Show runs again before OnHide, which resumes only
  // once.
  if (!paused_) {
    paused_ = true;
    PopupCamera::Pause(ThisScope, true, gameObject()->name());
    MaroviaManager::I().Pause(gameObject()->name());
  }
  // Everything below is gathered again by appending, so the lists must be emptied first; otherwise
  // a second Show would list each button twice and shift the slot and option numbers.
  selectBtns.clear();
  sailingStarFixeds.clear();
  itemXdic.clear();
  discountConDic.clear();
  packBtnLightTranDic.clear();
  newInfo.clear();
  packBtns.clear();
  goodsBtns.clear();
  goodsBtnsSelectCon.clear();
  if (maskBtn) maskBtn->gameObject()->SetActive(false);
  SailingPanelShow(goodsTranAnima.Get(), false);
  if (engine::Transform* row = packBtnTran.Get())
    for (int32_t i = 0; i < row->childCount(); ++i)
      if (auto* b = row->GetChild(i)->gameObject()->GetComponent<PackBtn>()) packBtns.push_back(b);
  const auto tiers = Tiers();
  for (size_t i = 0; i < tiers.size(); ++i) {
    const SelectableConfig& tier = *tiers[i];
    auto& slots = selectBtns[tier.Id];
    engine::Transform* content = selectContent.Get();
    engine::Transform* page = content && static_cast<int32_t>(i) < content->childCount() ? content->GetChild(static_cast<int32_t>(i)) : nullptr;
    const auto* pageRect = dynamic_cast<engine::RectTransform*>(page);
    // The x the content must move to for this tier's page to be in view. With pages 900 wide and a
    // PageGap of 20, the third tier (i = 2) gets startX - 1840. A missing page counts as width 0.
    itemXdic[tier.Id] = startX - ((pageRect ? pageRect->rect().width : 0.0f) + PageGap) * static_cast<float>(i);
    // Slots and the fixed good are looked for under the page's first child, not under the page
    // itself.
    engine::Transform* holder = page && page->childCount() > 0 ? page->GetChild(0) : nullptr;
    if (holder) {
      for (int32_t k = 0; k < holder->childCount(); ++k) {
        engine::GameObject* child = holder->GetChild(k)->gameObject();
        if (auto* slot = child->GetComponent<SailingStarSeletBtn>()) {
          // A slot's number is the count of slots found before it, so other children in between do
          // not shift it. Saved choices use this number as an index into the same list.
          slot->Init(static_cast<int32_t>(slots.size()));
          slots.push_back(slot);
        }
        if (auto* fixed = child->GetComponent<SailingStarFixed>()) {
          fixed->Init();
          sailingStarFixeds[tier.Id] = fixed;
        }
      }
    }
    if (engine::Transform* badges = discountCon.Get(); badges && static_cast<int32_t>(i) < badges->childCount())
      discountConDic[tier.Id] = badges->GetChild(static_cast<int32_t>(i));
    if (engine::Transform* lights = packBtnLightTran.Get(); lights && static_cast<int32_t>(i) < lights->childCount())
      if (auto* group = lights->GetChild(static_cast<int32_t>(i))->gameObject()->GetComponent<engine::CanvasGroup>())
        packBtnLightTranDic[tier.Id] = group;
  }
  if (engine::Transform* options = goodsTrans.Get())
    for (int32_t i = 0; i < options->childCount(); ++i) {
      engine::Transform* child = options->GetChild(i);
      auto* b = child->gameObject()->GetComponent<engine::Button>();
      if (!b) continue;
      goodsBtns.push_back(b);
      engine::Transform* mark = child->Find("selectCon");
      // A null is stored when the mark is missing, so that this list stays parallel to goodsBtns
      // and one option number fits both.
      goodsBtnsSelectCon.push_back(mark ? mark->gameObject() : nullptr);
    }
  GiftManager& gifts = GiftManager::I();
  // Opens on the first tier with no purchase: with pay counts 1, 0, 0 that is the second one. When
  // every tier has been bought, the first stays selected.
  size_t selected = 0;
  for (size_t i = 0; i < tiers.size(); ++i)
    if (gifts.GetSalingStarPayCount(SailingStarKey(*tiers[i])) <= 0) {
      selected = i;
      break;
    }
  for (size_t i = 0; i < packBtns.size() && i < tiers.size(); ++i) packBtns[i]->Init(tiers[i], i == selected);
  // Cleared before the loop so that an empty tier list leaves no pointer from an earlier Show. The
  // methods that need a tier return at once on null.
  _selectableConfig = nullptr;
  for (size_t i = 0; i < tiers.size(); ++i) {
    const bool isSelected = i == selected;
    if (isSelected) {
      _selectableConfig = tiers[i];
      if (engine::Transform* content = selectContent.Get()) {
        engine::Vector3 p = content->localPosition();
        // Sets the page without a slide, as the panel is only now opening; SelectTier is the one
        // that animates it.
        content->SetLocalPosition({itemXdic[tiers[i]->Id], p.y, 0.0f});
      }
      packSelectBtn = i < packBtns.size() ? packBtns[i]->GetBtnTran() : nullptr;
      for (size_t k = 0; k < packBtns.size(); ++k) packBtns[k]->RefreshUI(k == selected);
      if (engine::Transform* arrow = bottomArrow.Get(); arrow && packSelectBtn) {
        engine::Vector3 p = arrow->position();
        arrow->SetPosition({packSelectBtn->position().x, p.y, p.z});
      }
    }
    // For the selected tier this also draws the pay area, which reads _selectableConfig, so the
    // assignment above has to come first.
    FillPage(*tiers[i], isSelected);
  }
  DisscountLightShow();
  SailingPanelText(timeText, gifts.SetSailingTime());
  engine::Ref<SailingStarGiftPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (SailingStarGiftPanel* p = self.Get()) p->CloseBtnClick();
  });
  Utils::OnClick(maskBtn.Get(), [self] {
    SailingStarGiftPanel* p = self.Get();
    if (!p) return;
    if (p->maskBtn) p->maskBtn->gameObject()->SetActive(false);
    SailingPanelShow(p->goodsTranAnima.Get(), false);
  });
  Utils::OnClick(payBtn.Get(), [self] {
    if (SailingStarGiftPanel* p = self.Get()) p->PayClick();
  });
  // Comes last because it takes the current positions as resting places and needs the pack buttons
  // and the selected tier to be known.
  PanelAnimation();
}

// Puts badges and lights straight into their end state, without tweens, for the opening of the
// panel. A light that is off is flattened in x only, which is the same pose SwitchLights grows it
// from.
void SailingStarGiftPanel::DisscountLightShow() {
  for (const auto& [id, badge] : discountConDic) {
    const bool on = _selectableConfig && id == _selectableConfig->Id;
    badge->SetLocalScale(on ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{0.0f, 0.0f, 0.0f});
    badge->gameObject()->SetActive(on);
  }
  for (const auto& [id, light] : packBtnLightTranDic) {
    const bool on = _selectableConfig && id == _selectableConfig->Id;
    light->transform()->SetLocalScale(on ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{0.0f, 1.0f, 1.0f});
    light->SetAlpha(on ? 1.0f : 0.0f);
    light->gameObject()->SetActive(on);
  }
}

void SailingStarGiftPanel::SwitchLights() {
  for (const auto& [id, light] : packBtnLightTranDic) {
    engine::Transform* t = light->transform();
    // Old tweens go first: a shrink still running from the previous switch would otherwise work
    // against the new one and could turn off the light that was just selected. The fade is kept by
    // tier Id in lightAlpha_ so that it can be stopped on its own, both here and in OnHide.
    engine::TweenKill(t);
    engine::TweenerPtr& fade = lightAlpha_[id];
    if (fade) fade->Kill();
    engine::Ref<engine::CanvasGroup> held(light);
    // The light is either on or off: its alpha counts in whole numbers.
    auto alpha = [held](int32_t v, bool) {
      if (engine::CanvasGroup* g = held.Get()) g->SetAlpha(static_cast<float>(v));
    };
    if (_selectableConfig && id == _selectableConfig->Id) {
      light->gameObject()->SetActive(true);
      t->SetLocalScale({0.0f, 1.0f, 1.0f});
      fade = TweenTools::ToiL(0, 1, 0.15f, alpha);
      engine::TweenScaleX(t, 1.0f, showAnimDua)->SetDelay(0.05f)->SetEase(engine::Ease::OutBack);
    } else {
      // Runs for each tier that is not selected, including those already off. The object is
      // deactivated only when the shrink ends, so the light stays visible while it closes.
      fade = TweenTools::ToiL(1, 0, showAnimDua, alpha);
      engine::TweenScaleX(t, 0.0f, showAnimDua)->SetEase(engine::Ease::OutBack)->OnComplete([held] {
        if (engine::CanvasGroup* g = held.Get()) g->gameObject()->SetActive(false);
      });
    }
  }
}

// Moves the parts out of place at once, remembering where they rested, then builds one sequence
// that brings them back. Buttons and lights get their own staggered tweens, started from callbacks
// inside that sequence.
void SailingStarGiftPanel::PanelAnimation() {
  // A second run before OnHide would take positions already moved away as the resting ones. The
  // sequence pointer stays set after the animation ends and is reset in OnHide, which lets the
  // next Show play it again.
  if (openSeq_) return;
  const float dua = showAnimDua;
  std::vector<engine::RectTransform*> buttons;
  std::vector<float> buttonX;
  for (PackBtn* b : packBtns) {
    auto* rt = b ? dynamic_cast<engine::RectTransform*>(b->transform()) : nullptr;
    if (!rt) continue;
    buttons.push_back(rt);
    buttonX.push_back(rt->anchoredPosition().x);
    // Starts six widths to the right: a button 200 wide resting at x = 50 waits at 1250 and later
    // slides back to 50. The resting x is stored on the line before, because this one overwrites
    // it.
    rt->SetAnchoredPosition({rt->anchoredPosition().x + rt->rect().width * 6.0f, rt->anchoredPosition().y});
    rt->gameObject()->SetActive(false);
  }
  std::vector<std::pair<engine::RectTransform*, bool>> lights;
  std::vector<float> lightX;
  if (engine::Transform* row = packBtnLightTran.Get()) {
    const auto tiers = Tiers();
    for (int32_t i = 0; i < row->childCount(); ++i) {
      auto* rt = dynamic_cast<engine::RectTransform*>(row->GetChild(i));
      if (!rt) continue;
      // The tier is matched by child index i and not by the position in lights, since children
      // without a RectTransform are skipped and the two can differ.
      const bool selected = _selectableConfig && i < static_cast<int32_t>(tiers.size()) && tiers[static_cast<size_t>(i)]->Id == _selectableConfig->Id;
      lights.emplace_back(rt, selected);
      lightX.push_back(rt->anchoredPosition().x);
      rt->SetAnchoredPosition({rt->anchoredPosition().x + rt->rect().width * 6.0f, rt->anchoredPosition().y});
      rt->gameObject()->SetActive(false);
    }
  }
  if (engine::RectTransform* bg = topBg.Get()) bg->SetLocalScale({3.0f, 3.0f, 3.0f});
  if (engine::CanvasGroup* g = topBgAlpha.Get()) g->SetAlpha(0.0f);
  const auto* panel = dynamic_cast<engine::RectTransform*>(transform());
  const float panelH = panel ? panel->rect().height : 0.0f;
  engine::Vector2 titleRest{}, bottomRest{};
  if (engine::RectTransform* band = titleBgAnima.Get()) {
    titleRest = band->anchoredPosition();
    band->gameObject()->SetActive(true);
    // Half the panel plus half the band: a panel 2000 high and a band 200 high give y = 1100,
    // which puts a centred band just above the top edge. The bottom part mirrors this with a
    // negative sign.
    band->SetAnchoredPosition({titleRest.x, (panelH + band->rect().height) * 0.5f});
  }
  if (engine::RectTransform* bottom = bottomBg.Get()) {
    bottomRest = bottom->anchoredPosition();
    bottom->gameObject()->SetActive(true);
    bottom->SetAnchoredPosition({bottomRest.x, -(panelH + bottom->rect().height) * 0.5f});
  }
  engine::Ref<SailingStarGiftPanel> self(this);
  openSeq_ = engine::Tweens::Sequence();
  openSeq_->SetAutoKill(false);
  if (engine::CanvasGroup* g = topBgAlpha.Get()) openSeq_->Insert(0.0f, engine::TweenFade(g, 1.0f, dua));
  if (engine::RectTransform* bg = topBg.Get()) openSeq_->Insert(0.15f, engine::TweenScale(bg, 1.0f, dua));
  if (engine::RectTransform* band = titleBgAnima.Get())
    openSeq_->Insert(0.15f, engine::TweenAnchorPosY(band, titleRest.y, dua)->SetEase(showCurve));
  if (engine::RectTransform* bottom = bottomBg.Get())
    openSeq_->Insert(0.15f, engine::TweenAnchorPosY(bottom, bottomRest.y, dua)->SetEase(engine::Ease::OutBack));
  // The callbacks run after this method has returned, so they hold Refs and check each one again
  // instead of keeping the raw pointers.
  std::vector<engine::Ref<engine::RectTransform>> heldButtons(buttons.begin(), buttons.end());
  openSeq_->InsertCallback(0.15f, [self, heldButtons, buttonX, dua] {
    // With no buttons there is no last slide to report the end, so the flag is set here.
    if (heldButtons.empty()) {
      if (SailingStarGiftPanel* p = self.Get()) p->isTweenEnd = true;
      return;
    }
    for (size_t i = 0; i < heldButtons.size(); ++i) {
      engine::RectTransform* rt = heldButtons[i].Get();
      if (!rt) continue;
      rt->gameObject()->SetActive(true);
      // Each button starts 0.1 s after the one before. With three buttons and a dua of 0.3 the
      // last one settles at 0.15 + 0.2 + 0.3 = 0.65 s, and its completion sets isTweenEnd.
      auto move = engine::TweenAnchorPosX(rt, buttonX[i], dua)->SetDelay(0.1f * static_cast<float>(i))->SetEase(engine::Ease::OutBack);
      if (i + 1 == heldButtons.size())
        move->OnComplete([self] {
          if (SailingStarGiftPanel* p = self.Get()) p->isTweenEnd = true;
        });
    }
  });
  std::vector<std::pair<engine::Ref<engine::RectTransform>, bool>> heldLights;
  for (const auto& [rt, selected] : lights) heldLights.emplace_back(engine::Ref<engine::RectTransform>(rt), selected);
  openSeq_->InsertCallback(0.05f, [heldLights, lightX, dua] {
    for (size_t i = 0; i < heldLights.size(); ++i) {
      engine::RectTransform* rt = heldLights[i].first.Get();
      if (!rt) continue;
      // Only the selected tier's light is turned on, yet all of them slide back, so that
      // SwitchLights later finds every light in its place.
      rt->gameObject()->SetActive(heldLights[i].second);
      engine::TweenAnchorPosX(rt, lightX[i], dua)->SetDelay(0.15f * static_cast<float>(i))->SetEase(engine::Ease::OutQuad);
    }
  });
}

// Redraws one tier's page from its table row and the saved choices. Show calls it for each tier,
// later refreshes only for the selected one.
void SailingStarGiftPanel::FillPage(const SelectableConfig& row, bool selected) {
  auto& options = newInfo[row.Id];
  options.clear();
  for (const Selectable& s : row.Infos)
    if (!s.Recruit) options.push_back(&s);
  // There is one pay button for all tiers, so a page that is not selected must not touch it.
  if (selected) SetPayArea();
  if (auto it = discountConDic.find(row.Id); it != discountConDic.end())
    if (engine::Transform* label = it->second->Find("DiscountText"))
      if (auto* t = label->gameObject()->GetComponent<engine::Text>()) t->SetText(std::to_string(row.Off) + "%");
  auto& slots = selectBtns[row.Id];
  for (size_t k = 0; k < slots.size(); ++k) {
    // The refresh without a good runs on all slots before the saved choices are drawn, so it
    // cannot wipe them. Slots beyond the tier's quantity are hidden: with a quantity of 3, only
    // slots 0 to 2 show.
    slots[k]->RefreshUI();
    slots[k]->gameObject()->SetActive(static_cast<int32_t>(k) < row.OptionalQuantity);
  }
  if (auto it = sailingStarFixeds.find(row.Id); it != sailingStarFixeds.end())
    if (const Selectable* fixed = FixedOf(row)) it->second->RefreshGoodsInfo(*fixed, row);
  if (const auto* choices = GiftManager::I().GetSelectGoodsList(row.Id)) {
    for (const auto& [slot, option] : *choices) {
      // A saved index past the slots or the options (an older table) shows nothing.
      if (slot < 0 || slot >= static_cast<int32_t>(slots.size()) || option < 0 || option >= static_cast<int32_t>(options.size())) continue;
      slots[static_cast<size_t>(slot)]->RefreshUI(*options[static_cast<size_t>(option)], row);
    }
  }
}

// Picks one of three looks for the pay button from the number of filled slots and whether the tier
// was bought. For a quantity of 3, three choices show the price, three choices on a bought tier
// show the black button, and two choices show the green one with a hint text.
void SailingStarGiftPanel::SetPayArea() {
  const SelectableConfig* row = _selectableConfig;
  if (!row) return;
  const auto* choices = GiftManager::I().GetSelectGoodsList(row->Id);
  const int32_t filled = choices ? static_cast<int32_t>(choices->Count()) : 0;
  const bool bought = SailingStarBought(*row);
  // The parent of the price text is switched instead of the text alone, so whatever sits beside it
  // in that group goes with it.
  engine::GameObject* priceGroup = payText && payText->transform()->parent() ? payText->transform()->parent()->gameObject() : nullptr;
  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  auto sprite = [&](const char* name) {
    engine::Image* image = payBtn ? payBtn->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (image && assets) image->SetSprite(assets->GetCommonSprite(name));
    // The name is recorded even when the image or the assets are missing and no sprite was set.
    payBtnSprite_ = name;
  };
  if (filled == row->OptionalQuantity && !bought) {
    if (selectText) selectText->gameObject()->SetActive(false);
    if (priceGroup) priceGroup->SetActive(true);
    const ProductData* product = StoreIAPManager::I().GetProductData(SailingStarKey(*row));
    // Without product data from the store the button shows a plain "Buy" in place of a price.
    SailingPanelText(payText, product ? product->Price : std::string("Buy"));
    sprite("btn_yellow");
    SailingPanelText(homebuText, StagioSDK::I18n::Instance().GetFormattedText("Gift_des_limitedtime_tips2", sys::MakeArgs(row->Homebu)));
  } else if (filled == row->OptionalQuantity && bought) {
    SailingPanelText(selectText, SailingPanelKeyText("Gift_button_discount"));
    if (selectText) selectText->gameObject()->SetActive(true);
    if (priceGroup) priceGroup->SetActive(false);
    sprite("btn_black");
  } else {
    SailingPanelText(selectText, SailingPanelKeyText("Gift_des_limitedtime_tips4"));
    if (selectText) selectText->gameObject()->SetActive(true);
    if (priceGroup) priceGroup->SetActive(false);
    sprite("btn_green");
  }
}

// Brings everything that depends on the selected tier or its choices up to date. It is the common
// last step after a tier switch, a new choice or a purchase message, and also runs when the goods
// popup opens.
void SailingStarGiftPanel::RefreshGoodsBtnSelectCon() {
  const SelectableConfig* row = _selectableConfig;
  if (!row) return;
  for (PackBtn* b : packBtns)
    if (b->GetSelectableConfig()) b->RefreshUI(b->GetSelectableConfig()->Id == row->Id);
  // The marks are shared by all tiers, so they are all cleared before those of the current tier's
  // choices are lit.
  for (engine::GameObject* mark : goodsBtnsSelectCon)
    if (mark) mark->SetActive(false);
  if (const auto* choices = GiftManager::I().GetSelectGoodsList(row->Id))
    for (const auto& [slot, option] : *choices)
      if (option >= 0 && option < static_cast<int32_t>(goodsBtnsSelectCon.size()) && goodsBtnsSelectCon[static_cast<size_t>(option)])
        goodsBtnsSelectCon[static_cast<size_t>(option)]->SetActive(true);
  FillPage(*row, true);
}

// Switches the panel to another tier. The new tier has to be set before the refresh, the slide and
// the lights, as they all read _selectableConfig. Before Show has selected a tier, this does
// nothing.
void SailingStarGiftPanel::SelectTier(const SelectableConfig* row, engine::Transform* tapped) {
  if (!row || !_selectableConfig) return;
  // Stored even when the tapped tier is already the selected one, in which case nothing else
  // changes.
  packSelectBtn = tapped;
  if (row->Id == _selectableConfig->Id) return;
  // The tier is looked up by Id, so _selectableConfig points at the row in the offer table and not
  // at whatever row object came with the message.
  for (const SelectableConfig* tier : Tiers())
    if (tier->Id == row->Id) {
      _selectableConfig = tier;
      break;
    }
  RefreshGoodsBtnSelectCon();
  if (engine::Transform* arrow = bottomArrow.Get(); arrow && tapped) {
    engine::Vector3 p = arrow->position();
    arrow->SetPosition({tapped->position().x, p.y, p.z});
  }
  // Two quick taps would otherwise leave two slides moving the same content. The target is an
  // absolute x, so the new slide ends on the right page from wherever the old one stopped.
  if (pageSlide_) pageSlide_->Kill();
  pageSlide_ = engine::Tweens::Sequence();
  if (engine::Transform* content = selectContent.Get())
    pageSlide_->Append(engine::TweenLocalMoveX(content, itemXdic[_selectableConfig->Id], 0.3f)->SetEase(engine::Ease::OutBack));
  SwitchLights();
  for (const auto& [id, badge] : discountConDic) {
    // Stops a shrink left from an earlier switch, whose completion would hide the badge again
    // after it was selected.
    engine::TweenKill(badge);
    if (id == _selectableConfig->Id) {
      badge->gameObject()->SetActive(true);
      badge->SetLocalScale({0.2f, 0.2f, 0.2f});
      engine::TweenScale(badge, 1.0f, 0.3f)->SetDelay(0.15f)->SetEase(engine::Ease::OutBack);
    } else {
      engine::Ref<engine::Transform> held(badge);
      engine::TweenScale(badge, 0.0f, 0.3f)->SetEase(engine::Ease::OutBack)->OnComplete([held] {
        if (engine::Transform* b = held.Get()) b->gameObject()->SetActive(false);
      });
    }
  }
}

// Opens the goods popup for one slot of the selected tier. The mask is turned on with it, and
// tapping the mask is what closes both again.
void SailingStarGiftPanel::ShowGoodsTrans(engine::Transform* slotBtn, int32_t slot) {
  const SelectableConfig* row = _selectableConfig;
  if (!row) return;
  if (maskBtn) maskBtn->gameObject()->SetActive(true);
  if (engine::Transform* pop = goodsTranAnima.Get()) {
    pop->gameObject()->SetActive(true);
    engine::TweenKill(pop);
    pop->SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::TweenScale(pop, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack);
  }
  if (engine::Transform* arrow = goodsArrow.Get(); arrow && slotBtn) {
    engine::Vector3 p = arrow->position();
    arrow->SetPosition({slotBtn->position().x, p.y, p.z});
  }
  // Must come before the options are read below, because FillPage empties and refills that list.
  RefreshGoodsBtnSelectCon();
  const auto& options = newInfo[row->Id];
  engine::Ref<SailingStarGiftPanel> self(this);
  for (size_t i = 0; i < goodsBtns.size(); ++i) {
    engine::Button* b = goodsBtns[i];
    // Buttons past the tier's options would save an index the pay step cannot read: hidden.
    b->gameObject()->SetActive(i < options.size());
    if (i >= options.size()) continue;
    engine::Transform* t = b->transform();
    engine::Transform* iconT = t->Find("icon");
    engine::Transform* numT = t->Find("numText");
    SailingStarShowGoods(ThisScope, *options[i], iconT ? iconT->gameObject()->GetComponent<engine::Image>() : nullptr,
                         numT ? numT->gameObject()->GetComponent<engine::Text>() : nullptr);
    const auto option = static_cast<int32_t>(i);
    // The goods buttons serve whichever slot opened the popup, so the handler is bound at each
    // opening with the current slot number.
    Utils::OnClick(b, [self, slot, option] {
      if (SailingStarGiftPanel* p = self.Get()) p->ChooseOption(slot, option);
    });
  }
}

// Saves an option for a slot and redraws. The popup stays open, so the player can try another good
// for the same slot.
void SailingStarGiftPanel::ChooseOption(int32_t slot, int32_t option) {
  const SelectableConfig* row = _selectableConfig;
  // The grant pays the tier's saved choices: they stay as they are while the store is paid.
  if (!row || StoreIAPManager::I().PurchaseInProgress()) return;
  GiftManager& gifts = GiftManager::I();
  if (const auto* choices = gifts.GetSelectGoodsList(row->Id))
    for (const auto& [s, o] : *choices)
      if (s != slot && o == option) return;
  gifts.AddSelectGoods(row->Id, slot, option);
  RefreshGoodsBtnSelectCon();
}

// Starts the purchase only if the tier has enough choices, is not yet bought and each choice can
// still be turned into goods.
void SailingStarGiftPanel::PayClick() {
  const SelectableConfig* row = _selectableConfig;
  if (!row) return;
  GiftManager& gifts = GiftManager::I();
  const auto* choices = gifts.GetSelectGoodsList(row->Id);
  if (!choices || static_cast<int32_t>(choices->Count()) < row->OptionalQuantity || SailingStarBought(*row)) return;
  bool complete = false;
  sys::Dictionary<mc::GoodsType, int32_t> goods = gifts.SailingStarGoodsOf(*row, &complete);
  if (!complete) return;  // a stale choice pays nothing
  // The goods are handed to GiftManager before the store is asked, and the check below reads them
  // back from there: an empty set starts no purchase.
  gifts.AddPaySailingStarGoodsDic(goods);
  if (gifts.SailingStarGoodsDic.Count() == 0) return;
  StoreIAPManager::I().OnPurchaseClicked(SailingStarKey(*row), nullptr);
}

void SailingStarGiftPanel::CloseBtnClick() {
  // The close button, the HidePanel message and Escape all lead here, so a second request during
  // the tween is dropped. Show clears the flag.
  if (isCloseTween) return;
  isCloseTween = true;
  engine::Ref<SailingStarGiftPanel> self(this);
  auto hide = [self] {
    SailingStarGiftPanel* p = self.Get();
    if (!p) return;
    if (engine::CanvasGroup* g = p->sailingStarAlpha.Get()) g->SetAlpha(0.0f);
    // Hiding normally goes through the UI system. Without it or an executor, OnHide is called
    // directly, so the pause is still lifted.
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
    else p->OnHide();
  };
  auto seq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* g = sailingStarAlpha.Get()) {
    g->SetAlpha(1.0f);
    seq->Join(engine::TweenFade(g, 0.0f, 0.15f));
  }
  seq->Join(engine::TweenScale(transform(), 3.0f, 0.15f));
  seq->OnComplete(hide);
}

// The arguments are read by position and type, and the order differs between messages:
// RefreshPackBtn carries the tier and then the tapped transform, ShowGoodsTrans the transform and
// then the slot number. A sender has to keep to that order.
void SailingStarGiftPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<SailingStarGiftPanelMsg>(msgID)) {
    case SailingStarGiftPanelMsg::HidePanel: CloseBtnClick(); break;
    case SailingStarGiftPanelMsg::RefreshTime: SailingPanelText(timeText, GiftManager::I().SetSailingTime()); break;
    case SailingStarGiftPanelMsg::RefreshPackBtn:
      SelectTier(sys::ArgAt<const SelectableConfig*>(args, 0), sys::ArgAt<TransformRef>(args, 1).Get());
      break;
    case SailingStarGiftPanelMsg::ShowGoodsTrans:
      ShowGoodsTrans(sys::ArgAt<TransformRef>(args, 0).Get(), sys::ArgAt<int32_t>(args, 1));
      break;
    case SailingStarGiftPanelMsg::BuyGoodsRefreshUI: RefreshGoodsBtnSelectCon(); break;
    default: break;
  }
}

void SailingStarGiftPanel::OnHide() {
  Vosk::UIPanel::OnHide();
  // Only a pause that Show really made is undone, so calling OnHide twice resumes once. The same
  // object name is used for the pause and the resume.
  if (paused_) {
    paused_ = false;
    PopupCamera::Pause(ThisScope, false, gameObject()->name());
    MaroviaManager::I().Resume(gameObject()->name());
  }
  if (pageSlide_) pageSlide_->Kill();
  if (openSeq_) openSeq_->Kill();
  // An empty pointer is what allows PanelAnimation to run at the next Show.
  openSeq_.reset();
  for (auto& [id, fade] : lightAlpha_)
    if (fade) fade->Kill();
  lightAlpha_.clear();
}

SailingStarGiftExecutor::SailingStarGiftExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = "MaroviaCore/UIPanelsSync/Gift/{0}";
}
SailingStarGiftExecutor::~SailingStarGiftExecutor() = default;
const sys::TypeInfo& SailingStarGiftExecutor::PanelType() const { return sys::TypeOf<SailingStarGiftPanel>(); }

// Sends the same message as a normal close request, so Escape plays the closing tween too. While
// the tutorial runs nothing is sent, but the result is true in both cases.
bool SailingStarGiftExecutor::Escape() {
  if (!TutorialManager::Runs(ThisScope())) Vosk::Send(this, SailingStarGiftPanelMsg::HidePanel);
  return true;
}

}  // namespace Marovia
