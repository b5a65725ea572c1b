/*
 * Shows the contest's result and pays its reward. Show takes the win flag, fills in the texts and
 * the reward from the contest settings, pauses the game and starts the opening sequence. The
 * receive button pays by goods type, clears the current round, may start a flying icon and hides
 * the panel. OnHide stops the sequence and lifts the pause that Show took, tracked by _paused,
 * while _closing keeps the reward to one payment per showing.
 */
#include "seasonal/christmas/ChristmasEndRewardPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/BoxRead.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/rewards/GetRewardItem.h"

namespace Marovia {

namespace {

// Null for other goods, in which case the caller leaves the icon's sprite unchanged.
const char* EndRewardIcon(mc::GoodsType type) {
  switch (type) {
    case mc::GoodsType::coin: return "img_get_resource_coin_1";
    case mc::GoodsType::diamond: return "img_get_resource_diamond_1";
    case mc::GoodsType::Oil: return "img_get_resource_gas_1";
    case mc::GoodsType::EmployeeCertificate: return "img_certificate_more";
    default: return nullptr;
  }
}

}  // namespace

// Covers a panel destroyed without OnHide having run.
ChristmasEndRewardPanel::~ChristmasEndRewardPanel() {
  if (_seq) _seq->Kill();
}

void ChristmasEndRewardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("winItemRect", winItemRect);
  f.Reference("loseItem", loseItem);
  f.Reference("winDiamondIcon", winDiamondIcon);
  f.Reference("loseIcon", loseIcon);
  f.Reference("titleText", titleText);
  f.Reference("descrText", descrText);
  f.Reference("winRewardNumText", winRewardNumText);
  f.Reference("loseNumText", loseNumText);
  f.Reference("receiveBtn", receiveBtn);
  f.Reference("loseRewardCard", loseRewardCard);
  f.Reference("bgImg", bgImg);
  f.Reference("titleCanvasGroup", titleCanvasGroup);
  f.Reference("loseCanvasGroup", loseCanvasGroup);
  // Both curves are optional: a missing one is skipped, and one that does not parse is reported
  // under its field name. PlayOpening applies a curve only when it has keys.
  for (auto [name, curve] : {std::pair{"titleCurve", &titleCurve}, std::pair{"scaleCurve", &scaleCurve}}) {
    std::string error;
    if (const sys::Json* raw = f.Raw(name); raw && !engine::AnimationCurve::TryFromJson(*raw, *curve, &error))
      f.Warn(name, error);
  }
}

void ChristmasEndRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<ChristmasEndRewardPanel> self(this);
  // The handler holds a Ref instead of this, so a tap arriving after the panel is gone does
  // nothing.
  Utils::OnClick(receiveBtn ? receiveBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (ChristmasEndRewardPanel* p = self.Get()) p->OnReceive();
  });
}

void ChristmasEndRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _closing = false;
  // Opened without arguments, the panel shows the losing side.
  _isWin = !args.empty() && sys::ArgAt<bool>(args, 0);
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  auto* assets = Vosk::Service<AssetsManager>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  if (winItemRect) winItemRect->gameObject()->SetActive(_isWin);
  if (loseItem) loseItem->gameObject()->SetActive(!_isWin);
  if (titleText) titleText->SetText(HudText::Get(_isWin ? "Christmas_title_win" : "Christmas_title_lose"));
  if (descrText) descrText->SetText(HudText::Get(_isWin ? "Christmas_des_winencourage" : "Christmas_des_loseencourage"));
  if (config) {
    if (winRewardNumText) winRewardNumText->SetText(std::to_string(config->WinNumber));
    // A reward card, when the layout has one, draws the losing reward by itself; the separate
    // number and icon are filled only without it.
    if (GetRewardItem* card = loseRewardCard.Get()) {
      card->Init(std::make_shared<RewardInfo>(config->LoseType, config->LoseNumber), std::string(),
                 mc::BuildingType::None);
    } else {
      if (loseNumText) loseNumText->SetText("+" + std::to_string(config->LoseNumber));
      if (const char* icon = EndRewardIcon(config->LoseType); icon && assets && loseIcon)
        if (auto sprite = assets->GetCommonSprite(icon)) loseIcon->SetSprite(sprite);
    }
  }
  // Both pauses are taken under PanelName, and OnHide must release them under the same name.
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  _paused = true;
  PlayOpening();
}

// Puts each part into its starting state and places its tween at a fixed time on one sequence. The
// final sizes and positions are read from the layout just before they are changed, so the tweens
// end where the layout had them.
void ChristmasEndRewardPanel::PlayOpening() {
  isTweenEnd = false;
  if (_seq) _seq->Kill();
  engine::Ref<ChristmasEndRewardPanel> self(this);
  auto eased = [](engine::TweenerPtr t, const engine::AnimationCurve& curve) {
    // A curve without keys leaves the tween's own ease in place.
    if (curve.length() > 0) t->SetEase(curve);
    return t;
  };
  auto fadeFrom0 = [](engine::Graphic* g) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = 0.0f;
    g->SetColor(c);
  };
  _seq = engine::Tweens::Sequence();
  // The background darkens, then the title opens out with the description.
  fadeFrom0(bgImg.Get());
  fadeFrom0(descrText.Get());
  if (engine::Image* bg = bgImg.Get()) _seq->Insert(0.0f, engine::TweenFade(bg, 0.7f, AnimBgDua));
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  auto* titleRect = title ? dynamic_cast<engine::RectTransform*>(title->transform()) : nullptr;
  if (title && titleRect) {
    // The full size is kept as the target before the width is halved: a 600 wide title starts at
    // 300 and opens to 600.
    const engine::Vector2 size = titleRect->sizeDelta();
    titleRect->SetSizeDelta({size.x * 0.5f, size.y});
    title->SetAlpha(0.5f);
    // Hidden until the background has finished darkening, or the half-open title would be visible
    // from the start.
    title->gameObject()->SetActive(false);
    engine::Ref<engine::CanvasGroup> group(title);
    _seq->InsertCallback(AnimBgDua, [group] {
      if (engine::CanvasGroup* g = group.Get()) g->gameObject()->SetActive(true);
    });
    _seq->Insert(AnimBgDua, engine::TweenFade(title, 1.0f, AnimTitleDua));
    _seq->Insert(AnimBgDua, eased(engine::TweenSizeDelta(titleRect, size, AnimTitleDua), titleCurve));
  }
  if (engine::Text* descr = descrText.Get()) _seq->Insert(AnimBgDua, engine::TweenFade(descr, 1.0f, AnimTitleDua));
  // From 0.35 the item comes in, then the receive button.
  constexpr float ItemAt = 0.35f;
  // Moved on by the length of the item's animation, so the button follows the item. If the item is
  // missing, the button starts at 0.35 itself.
  float buttonAt = ItemAt;
  if (_isWin) {
    if (engine::RectTransform* item = winItemRect.Get()) {
      item->SetLocalScale({0.0f, 0.0f, 1.0f});
      _seq->Insert(ItemAt, eased(engine::TweenScale(item, 1.0f, AnimItemDua), scaleCurve));
      buttonAt += AnimItemDua;
    }
  } else if (engine::RectTransform* item = loseItem.Get()) {
    const engine::Vector2 at = item->anchoredPosition();
    // Starts below its place by half its height plus 35, then rises: an item 200 high begins 135
    // lower.
    item->SetAnchoredPosition({at.x, at.y - (item->rect().height * 0.5f + 35.0f)});
    _seq->Insert(ItemAt, eased(engine::TweenAnchorPosY(item, at.y, AnimLoseItemDua), titleCurve));
    if (engine::CanvasGroup* fade = loseCanvasGroup.Get()) {
      fade->SetAlpha(0.0f);
      _seq->Insert(ItemAt, engine::TweenFade(fade, 1.0f, AnimLoseItemDua));
    }
    buttonAt += AnimLoseItemDua;
  }
  if (receiveBtn) {
    // At zero scale the button is not visible until its turn at buttonAt; z stays 1 because only
    // the flat size needs to grow.
    receiveBtn->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    _seq->Insert(buttonAt, eased(engine::TweenScale(receiveBtn->transform(), 1.0f, AnimItemDua), scaleCurve));
  }
  _seq->OnComplete([self] {
    // Set only when the whole sequence completes; a sequence killed by OnHide or a replay is not
    // meant to count as finished.
    if (ChristmasEndRewardPanel* p = self.Get()) p->isTweenEnd = true;
  });
}

// Pays the reward for the stored result, then closes. The settings are checked before anything is
// paid, and the amount comes from them, not from the text on screen.
void ChristmasEndRewardPanel::OnReceive() {
  if (_closing) return;
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  if (!contest || !config) return;
  const mc::GoodsType type = _isWin ? config->WinType : config->LoseType;
  const int32_t amount = _isWin ? config->WinNumber : config->LoseNumber;
  auto* hud = Vosk::Service<MainUIExecutor>(ThisScope, true);
  // Filled only for coins and diamonds, whose HUD icons are asked for below. For the other goods
  // it stays empty, so the reward is paid without a flight.
  std::any target;
  switch (type) {
    case mc::GoodsType::coin:
      if (save) save->AddCoin(amount, mc::AddPropertyType::None, true, std::string());
      if (hud) target = Vosk::SendReturn(hud, MainPanelQuery::GetCoinIcon);
      break;
    case mc::GoodsType::diamond:
      if (save) save->AddDiamond(amount, mc::AddPropertyType::campreward, true, std::string());
      if (hud) target = Vosk::SendReturn(hud, MainPanelQuery::GetDiamondIcon);
      break;
    case mc::GoodsType::Oil:
      if (save) save->AddOil(amount, mc::AddPropertyType::None, true, std::string(), false);
      break;
    case mc::GoodsType::EmployeeCertificate:
      if (save) save->AddEmployeeCertificate(amount, mc::AddPropertyType::None, std::string());
      break;
    default: break;
  }
  Vosk::ILifeScope* scope = ThisScope;
  contest->ClearCurRoundData();
  engine::Transform* from = _isWin ? (winDiamondIcon ? winDiamondIcon->transform() : nullptr)
                                   : (loseItem ? loseItem.Get() : nullptr);
  // An empty or differently typed answer from the HUD becomes a null reference here, which skips
  // the flight.
  const auto to = sys::UnboxOr<engine::Ref<engine::Transform>>(target, nullptr);
  // A start exactly at the world origin is treated as no usable position, and the flight is left
  // out; the payment above has already been made.
  if (to && from && !(from->position() == engine::Vector3{}))
    if (auto* fly = Vosk::Service<CoinAnimUIExecutor>(scope, true)) fly->Show(sys::MakeArgs(from->position(), to, type));
  // Set before HidePanel, so another tap while the panel is closing returns at the top and cannot
  // pay twice. Show clears it for the next result.
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void ChristmasEndRewardPanel::OnHide() {
  if (_seq) _seq->Kill();
  _seq.reset();
  // Releases only what Show took: a second OnHide finds _paused false and does not resume the game
  // again.
  if (_paused) {
    PopupCamera::Pause(ThisScope, false, PanelName);
    PopupCamera::ResumeGame(PanelName);
    _paused = false;
  }
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(ChristmasEndRewardPanel, "ChristmasEndRewardPanel");

}  // namespace Marovia
