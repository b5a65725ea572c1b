/*
 * Fills the mission panel's chapter tabs and its last-chapter card, and turns clicks on them into
 * a callback or a toast. Init binds a tab to its chapter, works out whether it is unlocked, sets
 * its icon and red dot and installs the click handler. RefreshUI then marks the tab as selected
 * when the given id is its own. OnClick relies on the flags Init stored, so Init has to run first,
 * and again when those flags should change. Services are looked up through the tab's scope at each
 * use and checked for null.
 */
#include "progression/missions/MissionTabItem.h"

#include "common/bridges/Pexo.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "progression/missions/MissionManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace {

// Without a save the level counts as 0, so a chapter that needs level 1 or more reads as locked.
int32_t MissionTabPlayerLevel(Vosk::ILifeScope* scope) {
  auto* save = Vosk::Service<MaroviaSaveModel>(scope, true);
  return save ? save->GetLv() : 0;
}

// With no image or no asset manager the call does nothing and the image keeps its present sprite.
void MissionTabSprite(Vosk::ILifeScope* scope, const engine::Ref<engine::Image>& image, const std::string& name) {
  auto* assets = Vosk::Service<AssetsManager>(scope, true);
  if (engine::Image* i = image.Get(); i && assets) i->SetSprite(assets->GetMissionUISprite(name));
}

void MissionTabToast(Vosk::ILifeScope* scope, const std::string& text) {
  if (auto* toast = Vosk::Service<ToastUIExecutor>(scope, true)) toast->Show(sys::MakeArgs(text));
}

}  // namespace

// ---- a main chapter ----

MissionTabItem::~MissionTabItem() = default;
std::type_index MissionTabItem::LifeScopeType() const { return Vosk::GameScopeType(); }
// Returns 0 until Init has been given a config.
int32_t MissionTabItem::ChapteID() const { return _config ? _config->ChapteID : 0; }

// The config is kept as a pointer, so it must outlive the tab's use of it. A null config is stored
// before the early return: the visuals stay as they were, and later clicks and refreshes stop at
// their own null checks.
void MissionTabItem::Init(const ChapteRewardConfig* config, std::function<void(int32_t)> action) {
  _config = config;
  _action = std::move(action);
  if (!_config) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* missions = Vosk::Service<MissionManager>(scope, true);
  SetText(tabText, HudText::Format("Task_button_chapter", sys::MakeArgs(_config->ChapteID)));
  SetText(tabNum, std::to_string(_config->ChapteID));
  _complete = missions && missions->IsChapterComplete(_config->ChapteID);
  _unlocked = MissionTabPlayerLevel(scope) >= _config->UnlockLevel;
  // A completed chapter cannot be pressed, but a locked one still can, because its click is what
  // tells the player the level needed.
  if (engine::Button* btn = tabBtn.Get()) btn->SetInteractable(!_complete);
  if (!_complete && _unlocked) {
    MissionTabSprite(scope, stateImage, "ic_mission_tab_main_normal");
    SetActive(tabNum, true);
    // The dot is lit by the chapter's own reward state or by one of its missions. A mission that
    // is still locked does not count, even if its ShowRedDot is set. Without a manager the dot
    // stays off.
    bool red = missions && missions->IsChapterCompleteReward(_config->ChapteID);
    if (const auto* items = missions ? missions->MainMissionItemDic(_config->ChapteID) : nullptr)
      for (const auto& item : *items) red = red || (!item->IsLock && item->ShowRedDot);
    SetActive(TagTips, red);
  } else {
    SetActive(tabNum, false);
    SetActive(TagTips, false);
    if (_complete) MissionTabSprite(scope, stateImage, "ic_mission_tab_main_completed");
    // This comes after the completed icon on purpose of order: when a chapter is both complete and
    // above the player's level, the locked sprite is set last and is the one that stays.
    if (!_unlocked) MissionTabSprite(scope, stateImage, "ic_mission_tab_main_locked");
  }
  // The handler reaches the tab through a Ref and checks it, so a click that finds no tab does
  // nothing.
  engine::Ref<MissionTabItem> self(this);
  Utils::OnClick(tabBtn.Get(), [self] {
    if (MissionTabItem* tab = self.Get()) tab->OnClick();
  });
}

// Completed chapters are ignored, unlocked ones pass their id to the callback, and locked ones
// show a toast. For example, with UnlockLevel 12 and a player who was level 10 at Init, the toast
// is formatted with 12 and the callback is not run.
void MissionTabItem::OnClick() {
  if (!_config || _complete) return;
  if (_unlocked) {
    if (_action) _action(_config->ChapteID);
    return;
  }
  MissionTabToast(ThisScope(), HudText::Format("Halloween_des_tips", sys::MakeArgs(_config->UnlockLevel)));
}

// The player's level is read afresh here, while completion is the value Init stored. The locked
// icon takes precedence over the completed one, the same result as in Init.
void MissionTabItem::RefreshUI(int32_t ID) {
  if (!_config) return;
  Vosk::ILifeScope* scope = ThisScope();
  SetActive(tabSelcet, ID == _config->ChapteID);
  if (MissionTabPlayerLevel(scope) < _config->UnlockLevel) {
    MissionTabSprite(scope, stateImage, "ic_mission_tab_main_locked");
    MissionTabSprite(scope, tabBtnImage, "bg_mission_tab_locked");
  } else {
    MissionTabSprite(scope, stateImage, _complete ? "ic_mission_tab_main_completed" : "ic_mission_tab_main_normal");
  }
}

// The quoted names are separate from the member names, so renaming a member does not rename its
// key.
ENGINE_COMPONENT_FIELDS(MissionTabItem, "MissionTabItem", [](engine::FieldList<MissionTabItem>& f) {
  f.Link("tabBtn", &MissionTabItem::tabBtn);
  f.Link("tabBtnImage", &MissionTabItem::tabBtnImage);
  f.Link("stateImage", &MissionTabItem::stateImage);
  f.Link("tabText", &MissionTabItem::tabText);
  f.Link("tabNum", &MissionTabItem::tabNum);
  f.Link("TagTips", &MissionTabItem::TagTips);
  f.Link("tabSelcet", &MissionTabItem::tabSelcet);
});

// ---- a daily chapter ----

DailyMissionTabItem::~DailyMissionTabItem() = default;
std::type_index DailyMissionTabItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// The first row stands for the whole chapter: its Level decides the lock and its ChapterIcon names
// the sprites. An empty list leaves _first null, which makes the tab locked.
void DailyMissionTabItem::Init(int32_t chapterId, const ConfigList<MissionConfig>& configs,
                               std::function<void(int32_t)> action) {
  _chapterId = chapterId;
  _action = std::move(action);
  // This is a raw pointer into an element the list owns, so the rows must stay alive as long as
  // the tab uses them.
  _first = configs.empty() ? nullptr : configs.front().get();
  Vosk::ILifeScope* scope = ThisScope();
  auto* missions = Vosk::Service<MissionManager>(scope, true);
  SetText(tabText, HudText::Format("Task_button_chapter", sys::MakeArgs(chapterId)));
  _unlocked = _first && MissionTabPlayerLevel(scope) >= _first->Level;
  if (engine::Button* btn = tabBtn.Get()) btn->SetInteractable(_unlocked);
  const std::string icon = _first ? _first->ChapterIcon : std::string();
  MissionTabSprite(scope, tabSelcetImage, icon);
  if (_unlocked) {
    MissionTabSprite(scope, stateImage, icon);
    bool red = false;
    if (const auto* items = missions ? missions->DailyMissionItemDic(chapterId) : nullptr)
      for (const auto& item : *items) red = red || item->ShowRedDot;
    SetActive(TagTips, red);
  } else {
    SetActive(TagTips, false);
    // The locked sprite's name is built from the icon's: "ic_day" would give
    // "ic_day_mission_locked".
    MissionTabSprite(scope, stateImage, icon + "_mission_locked");
  }
  engine::Ref<DailyMissionTabItem> self(this);
  Utils::OnClick(tabBtn.Get(), [self] {
    if (DailyMissionTabItem* tab = self.Get()) tab->OnClick();
  });
}

// Uses the lock state from Init, so a locked chapter's id does not reach the callback.
void DailyMissionTabItem::OnClick() {
  if (!_unlocked) {
    MissionTabToast(ThisScope(), HudText::Get("Halloween_des_tips"));
    return;
  }
  if (_action) _action(_chapterId);
}

// The background follows the current level, and a tab without a first row counts as below it. The
// state icon is left as Init set it.
void DailyMissionTabItem::RefreshUI(int32_t ID) {
  SetActive(tabSelcet, ID == _chapterId);
  const bool below = !_first || MissionTabPlayerLevel(ThisScope()) < _first->Level;
  MissionTabSprite(ThisScope(), tabBtnImage, below ? "bg_mission_tab_locked" : "bg_mission_tab_normal");
}

ENGINE_COMPONENT_FIELDS(DailyMissionTabItem, "DailyMissionTabItem", [](engine::FieldList<DailyMissionTabItem>& f) {
  f.Link("tabBtn", &DailyMissionTabItem::tabBtn);
  f.Link("tabBtnImage", &DailyMissionTabItem::tabBtnImage);
  f.Link("stateImage", &DailyMissionTabItem::stateImage);
  f.Link("tabSelcetImage", &DailyMissionTabItem::tabSelcetImage);
  f.Link("tabText", &DailyMissionTabItem::tabText);
  f.Link("TagTips", &DailyMissionTabItem::TagTips);
  f.Link("tabSelcet", &DailyMissionTabItem::tabSelcet);
});

// ---- the last chapter's card ----

MainNoMissionItem::~MainNoMissionItem() = default;
std::type_index MainNoMissionItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void MainNoMissionItem::Init() {
  Utils::OnClick(moreGameBtn.Get(), [] {
    // Availability is asked again at the click, since it may differ from what it was when the
    // button was drawn.
    if (Brisel::Pexo::Pexo::HasAdCard()) Brisel::Pexo::Pexo::ShowAdCard("", "");
  });
  AddNoMissionItem();
}

// One reading of the card's availability drives the sprite, the shine and the button, so the three
// agree. Without an asset manager the sprite is skipped, but the shine and the button are still
// switched.
void MainNoMissionItem::AddNoMissionItem() {
  const bool card = Brisel::Pexo::Pexo::HasAdCard();
  auto* assets = Vosk::Service<AssetsManager>(ThisScope(), true);
  if (engine::Image* image = moreGameBtnImage.Get(); image && assets)
    image->SetSprite(assets->GetCommonSprite(card ? "btn_yellow_s" : "btn_black"));
  SetActive(moreGameShine, card);
  SetActive(moreGameBtn, card);
}

ENGINE_COMPONENT_FIELDS(MainNoMissionItem, "MainNoMissionItem", [](engine::FieldList<MainNoMissionItem>& f) {
  f.Link("moreGameBtn", &MainNoMissionItem::moreGameBtn);
  f.Link("moreGameBtnImage", &MainNoMissionItem::moreGameBtnImage);
  f.Link("moreGameShine", &MainNoMissionItem::moreGameShine);
});

}  // namespace Marovia
