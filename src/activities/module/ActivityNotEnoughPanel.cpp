/*
 * Fills and runs the props pop-up for whichever activity Show is given. Show stores the activity
 * id and price, which the button, purchase and navigation code then rely on, and ends by starting
 * the row animation. The cool-down is not kept here: it is read from the saved records each time
 * it matters. Invoke lets others refresh the button while the pop-up is open, and OnHide undoes
 * what Show switched on.
 */
#include "activities/module/ActivityNotEnoughPanel.h"

#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/module/ActivityADManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityScreenButtons.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/i18n/I18n.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"

namespace Marovia {

namespace {

using NeAId = MaroviaCommon::ActivityId;

// A key with no text gives an empty string, so the label goes blank.
std::string NeText(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(""); }

// Switches the image's parent object, so everything inside that frame appears or disappears with
// it. A missing image or parent is ignored.
void SetFrameActive(const engine::Ref<engine::Image>& image, bool active) {
  engine::Image* img = image.Get();
  engine::Transform* frame = img ? img->transform()->parent() : nullptr;
  if (frame) frame->gameObject()->SetActive(active);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

ActivityNotEnoughPanel::~ActivityNotEnoughPanel() {
  // The sequence moves this panel's rows, so it must not go on running after the panel has gone.
  if (_seq) _seq->Kill();
}

void ActivityNotEnoughPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  // The handlers hold a Ref instead of a bare this and ask it for the panel at click time, so a
  // click does nothing when the Ref gives null.
  engine::Ref<ActivityNotEnoughPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HideSelf();
  });
  Utils::OnClick(adBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnAdBtnClick();
  });
  Utils::OnClick(goAssuresBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnGoAssures(false);
  });
  Utils::OnClick(goAssuresBtn_1.Get(), [self] {
    if (auto* p = self.Get()) p->OnGoAssures(true);
  });
}

// Reads the record afresh on each call, so a purchase that sets the flag is seen at once. A
// missing record, or an activity other than these two, counts as not running.
bool ActivityNotEnoughPanel::CoolDownRunning() const {
  if (!_saveModel) return false;
  if (activityId == NeAId::GridBasedGame) {
    auto d = _saveModel->OpenGridActivityData();
    return d && d->isStartGridActivityCD;
  }
  if (activityId == NeAId::PuzzleMatch) {
    auto d = _saveModel->PuzzleMatchData();
    return d && d->isStartBottleActivityCD;
  }
  return false;
}

void ActivityNotEnoughPanel::RefreshAdBtn() {
  // Read once, so the button's colour and its text agree within one refresh.
  const bool running = CoolDownRunning();
  if (engine::Image* img = adBtn ? adBtn->gameObject()->GetComponent<engine::Image>() : nullptr)
    if (_assetsManager) img->SetSprite(_assetsManager->GetCommonAtlasSprite(running ? btn_black : btn_green));
  // The countdown needs the manager. Without it the text falls back to the price, even on a black
  // button.
  if (running && _adManager)
    SetText(payText, activityId == NeAId::GridBasedGame ? _adManager->UpdateGridActivityCDText()
                                                       : _adManager->UpdateBottleActivityCDText());
  else
    SetText(payText, std::to_string(payNum));
}

void ActivityNotEnoughPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // The lookups run on the first Show that has a scope; once _commonModule is found, later ones
  // reuse all four pointers.
  if (ThisScope && !_commonModule) {
    _commonModule = ThisScope->Get<CommonModuleManager>(true);
    _adManager = ThisScope->Get<ActivityADManager>(false);
    _saveModel = ThisScope->Get<ActivitySaveModel>(false);
    _assetsManager = ThisScope->Get<ActivityAssetsManager>(false);
  }
  activityId = sys::ArgAt<NeAId>(args, 0);
  // Paired with OnHide, which clears the flag again, so it is set only while the pop-up is open.
  if (_adManager) _adManager->isStartUpdata = true;
  auto detail = _commonModule ? _commonModule->GetActivityDetailSaveData(activityId) : nullptr;
  // The default square size; the two games below replace it with their own icon's proportions.
  if (engine::Image* icon = activityIcon.Get())
    if (auto* rt = icon->gameObject()->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({215.0f, 215.0f});
  const bool grid = activityId == NeAId::GridBasedGame;
  if (grid || activityId == NeAId::PuzzleMatch) {
    if (engine::Image* img = currencyImage.Get())
      img->SetSprite(_commonModule ? _commonModule->GetCommonResSprite(grid ? ShovelSprite : BottleSprite) : nullptr);
    if (engine::Image* icon = activityIcon.Get()) {
      icon->SetSprite(_assetsManager ? _assetsManager->GetCommonAtlasSprite(grid ? GridIconSprite : BottleIconSprite) : nullptr);
      if (auto* rt = icon->gameObject()->GetComponent<engine::RectTransform>())
        rt->SetSizeDelta(grid ? engine::Vector2{222.0f, 215.0f} : engine::Vector2{211.0f, 223.0f});
    }
    SetFrameActive(activityIcon, true);
    SetFrameActive(currencyImage, true);
    SetFrameActive(activityIcon_1, false);
    // Must be set before RefreshAdBtn, which prints it, and it is also the amount OnAdBtnClick
    // charges. The "+10" and "+25" on the next line are plain text, so they have to be changed
    // together with GridPack and BottlePack, which decide what is really added.
    payNum = grid ? GridPrice : BottlePrice;
    SetText(currencyNum, grid ? "+10" : "+25");
    SetText(currency, NeText(grid ? "OpenBox_des_shovel" : "PuzzleMatch_des_shovel"));
    SetText(goCurrency, NeText(grid ? "OpenBox_des_navigationcollection" : "PuzzleMatch_des_navigationcollection"));
    // Called ahead of RefreshAdBtn, which takes the cool-down flag and the countdown text for the
    // first display.
    if (_adManager) {
      if (grid) _adManager->InitGridActivityCD();
      else _adManager->InitBottleActivityCD();
    }
    RefreshAdBtn();
  }
  if (ActivityDiamondBtn* d = diamondBtn.Get()) d->Init(nullptr, true);
  // A finished activity loses both icon frames, including the one shown a few lines above. This
  // has to come before PlayEntrance, which gives a place only to active children.
  if (detail && detail->Status == MaroviaCommon::ActivityDetailStatus::Finish) {
    SetFrameActive(activityIcon, false);
    SetFrameActive(activityIcon_1, false);
  }
  PlayEntrance();
}

void ActivityNotEnoughPanel::PlayEntrance() {
  // An earlier sequence could still be moving the same rows, and two at once would fight over
  // their positions.
  if (_seq) std::exchange(_seq, nullptr)->Kill();
  AnimaTrans.clear();
  engine::RectTransform* content = ItemContent.Get();
  if (!content) return;
  for (int32_t i = 0; i < content->childCount(); ++i) {
    engine::Transform* child = content->GetChild(i);
    // Hidden rows get no slot, so the remaining ones stay centred without a gap.
    if (!child->gameObject()->activeSelf()) continue;
    if (auto* rt = child->gameObject()->GetComponent<engine::RectTransform>()) AnimaTrans.emplace_back(rt);
  }
  const auto n = static_cast<float>(AnimaTrans.size());
  _seq = engine::Tweens::Sequence();
  for (size_t i = 0; i < AnimaTrans.size(); ++i) {
    engine::RectTransform* rt = AnimaTrans[i].Get();
    // Centres the rows around x = 0, 410 apart. One row sits at 0, two at -205 and 205, three at
    // -410, 0 and 410.
    const float x = RowSpacing * static_cast<float>(i) - RowSpacing / 2.0f * (n - 1.0f);
    const engine::Vector2 at = rt->anchoredPosition();
    // Starts each row two of its own heights lower: a row at y 0 with height 300 starts at -600
    // and then rises to 0.
    rt->SetAnchoredPosition({x, at.y - 2.0f * rt->rect().height});
    // Start times overlap, since each row begins 0.1 s after the one before but takes 0.45 s. The
    // third starts at 0.2 s and ends at 0.65 s, and OutBack carries it slightly past 0 before it
    // settles.
    _seq->Insert(RowDelay * static_cast<float>(i), engine::TweenAnchorPosY(rt, 0.0f, animaTime)->SetEase(engine::Ease::OutBack));
  }
}

// UpdateAdBtnImage repaints the button and writes the price; UpdateAdBtnCd changes only the
// countdown text and is ignored when no cool-down runs.
void ActivityNotEnoughPanel::Invoke(int32_t msgID, const sys::Args&) {
  if (msgID == UpdateAdBtnImage) {
    if (engine::Image* img = adBtn ? adBtn->gameObject()->GetComponent<engine::Image>() : nullptr)
      if (_assetsManager) img->SetSprite(_assetsManager->GetCommonAtlasSprite(CoolDownRunning() ? btn_black : btn_green));
    SetText(payText, std::to_string(payNum));
  } else if (msgID == UpdateAdBtnCd && CoolDownRunning() && _adManager) {
    SetText(payText, activityId == NeAId::GridBasedGame ? _adManager->UpdateGridActivityCDText()
                                                       : _adManager->UpdateBottleActivityCDText());
  }
}

void ActivityNotEnoughPanel::OnAdBtnClick() {
  if (activityId != NeAId::GridBasedGame && activityId != NeAId::PuzzleMatch) return;
  // The greyed button still receives clicks, so this test is what stops a second pack during the
  // cool-down.
  if (CoolDownRunning() || !_commonModule || !_saveModel) return;
  // A missing property record counts as 0 diamonds. With a price of 70, a player holding 69 gets
  // the shortage pop-up and one holding exactly 70 can buy.
  const int32_t diamonds = _commonModule->PropertySaveData ? _commonModule->PropertySaveData->Diamond : 0;
  if (diamonds < payNum) {
    _commonModule->ShowDiamonNotEnough();
    return;
  }
  engine::Transform* from = adBtn ? adBtn->transform() : nullptr;
  if (activityId == NeAId::GridBasedGame) {
    _saveModel->AddShovel(GridPack);
    if (_adManager) _adManager->StartGridActivityCD();
    _commonModule->ReduceDiamond(payNum);
    _commonModule->ResUse(MaroviaCommon::PropertyType::Diamond, MaroviaCommon::UsePropertyType::activity_grid, payNum);
    // The game panel is told after the shovels are added, and receives the button's transform with
    // the message. When no panel is found, the purchase still stands.
    if (auto* board = ThisScope->Get<OpenGridActivityExecutor>(false))
      board->Invoke(GridRefreshShovelNumText, sys::MakeArgs(engine::Ref<engine::Transform>(from)));
  } else {
    _saveModel->AddBottleNum(BottlePack);
    _commonModule->ReduceDiamond(payNum);
    _commonModule->ResUse(MaroviaCommon::PropertyType::Diamond, MaroviaCommon::UsePropertyType::activity_match, payNum);
    if (_adManager) _adManager->StartBottleActivityCD();
    // Unlike the shovel message, this one also carries the pack size as its second argument.
    if (auto* panel = ThisScope->Get<PuzzleMatchUIExecutor>(false))
      panel->Invoke(BottleRefreshBottleTextAnimation, sys::MakeArgs(engine::Ref<engine::Transform>(from), BottlePack));
  }
  HideSelf();
}

void ActivityNotEnoughPanel::HideGamePanel() {
  if (!ThisScope) return;
  if (activityId == NeAId::GridBasedGame) {
    if (auto* board = ThisScope->Get<OpenGridActivityExecutor>(false)) board->Invoke(GridHidePanel, {});
  } else if (activityId == NeAId::PuzzleMatch) {
    if (auto* panel = ThisScope->Get<PuzzleMatchUIExecutor>(false)) panel->Invoke(BottleHidePanel, {});
  }
}

// Only the first button, and only for these two games, focuses the activity. Each other case
// focuses the ship building and passes the flag on, so goAssuresBtn_1 leads there whatever the
// activity.
void ActivityNotEnoughPanel::OnGoAssures(bool openBuilding) {
  if (_commonModule) {
    if (!openBuilding && (activityId == NeAId::GridBasedGame || activityId == NeAId::PuzzleMatch))
      _commonModule->FocusActivity();
    else
      _commonModule->FocusOpenBuilding(ShipBuildingId, openBuilding);
  }
  HideSelf();
  HideGamePanel();
}

void ActivityNotEnoughPanel::HideSelf() {
  // Goes through the executor that owns the showing and hiding of the panel; without one nothing
  // happens.
  if (Executor) Executor->Hide();
}

void ActivityNotEnoughPanel::OnHide() {
  UIPanel::OnHide();
  // Exchanged for null, so the destructor and the next PlayEntrance do not kill the same sequence
  // again.
  if (_seq) std::exchange(_seq, nullptr)->Kill();
  if (_adManager) _adManager->isStartUpdata = false;
}

void ActivityNotEnoughPanel::DeclareFields(engine::FieldList<ActivityNotEnoughPanel>& f) {
  // The base panel's fields are declared first; a reference added to this class needs its own Link
  // line below to be bound through this table.
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("closeBtn", &ActivityNotEnoughPanel::closeBtn);
  f.Link("adBtn", &ActivityNotEnoughPanel::adBtn);
  f.Link("goAssuresBtn", &ActivityNotEnoughPanel::goAssuresBtn);
  f.Link("goAssuresBtn_1", &ActivityNotEnoughPanel::goAssuresBtn_1);
  f.Link("currencyNum", &ActivityNotEnoughPanel::currencyNum);
  f.Link("payText", &ActivityNotEnoughPanel::payText);
  f.Link("currency", &ActivityNotEnoughPanel::currency);
  f.Link("goCurrency", &ActivityNotEnoughPanel::goCurrency);
  f.Link("speedCurrency", &ActivityNotEnoughPanel::speedCurrency);
  f.Link("currencyImage", &ActivityNotEnoughPanel::currencyImage);
  f.Link("activityIcon", &ActivityNotEnoughPanel::activityIcon);
  f.Link("activityIcon_1", &ActivityNotEnoughPanel::activityIcon_1);
  f.Link("ItemContent", &ActivityNotEnoughPanel::ItemContent);
  f.Link("diamondBtn", &ActivityNotEnoughPanel::diamondBtn);
}

ENGINE_COMPONENT_FIELDS(ActivityNotEnoughPanel, "ActivityNotEnoughPanel", &ActivityNotEnoughPanel::DeclareFields);

}  // namespace Marovia
