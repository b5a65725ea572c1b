/*
 * Show rebuilds the row order, creates the grid items while there are none, and hooks up the
 * confirm and background buttons. A click on an available item comes back through OnItemClick,
 * which moves the selection and repaints the button and the items; the profile changes only on
 * confirm. Both buttons end in OnBgBtnClick, which tells the opener and hides the view. Callbacks
 * and the scroll coroutine hold engine::Ref handles and check them, since they run after Show has
 * returned.
 */
#include "online/settings/PersonalAvatarSelectView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/profile/UserManager.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
// Waits for the end of the frame because the position and heights read below depend on the grid's
// layout, and the items may have been instantiated in this same frame. The handles are looked up
// after the wait, as the view or the item may be gone by then.
engine::Routine PersonalScrollAtEndOfFrame(engine::Ref<PersonalAvatarSelectView> view, engine::Ref<PersonalAvatarItem> item) {
  co_await engine::WaitForEndOfFrame{};
  PersonalAvatarSelectView* v = view.Get();
  engine::ScrollRect* scroll = v ? v->scrollRect.Get() : nullptr;
  auto* content = scroll ? scroll->content() : nullptr;
  auto* rt = item ? item->GetComponent<engine::RectTransform>() : nullptr;
  if (!content || !rt) co_return;
  const engine::GridLayoutGroup* grid = v->grid.Get();
  const float top = grid ? static_cast<float>(grid->padding().top) : 0.0f;
  const float bottom = grid ? static_cast<float>(grid->padding().bottom) : 0.0f;
  if (auto pos = PersonalAvatarSelectView::ScrollPositionFor(rt->anchoredPosition().y, rt->rect().height,
                                                             content->rect().height, top, bottom))
    scroll->SetVerticalNormalizedPosition(*pos);
}
}  // namespace

// ---- item ----

ENGINE_COMPONENT_FIELDS(PersonalAvatarItem, "PersonalAvatarItem", [](engine::FieldList<PersonalAvatarItem>& f) {
  f.Link("avatarImg", &PersonalAvatarItem::avatarImg);
  f.Link("btn", &PersonalAvatarItem::btn);
  f.Link("lockCover", &PersonalAvatarItem::lockCover);
  f.Link("normalFrame", &PersonalAvatarItem::normalFrame);
  f.Link("selectFrame", &PersonalAvatarItem::selectFrame);
  f.Link("tick", &PersonalAvatarItem::tick);
});

PersonalAvatarItem::~PersonalAvatarItem() = default;
std::type_index PersonalAvatarItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Without a config this is the value-initialised enum, which Refresh compares like any other id.
mc::PlayerHeadType PersonalAvatarItem::Id() const { return _config ? _config->Id : mc::PlayerHeadType{}; }

void PersonalAvatarItem::Init(AssetsManager* assetsManager, const HeadSculptureConfig* config,
                              std::function<void(mc::PlayerHeadType)> onClick) {
  if (!_user) _user = Vosk::Service<UserManager>(ThisScope(), true);
  // Only the pointer is kept, so the config row must outlive the item.
  _config = config;
  // Without a user service just the rows unlocked by default count as available. The result is
  // fixed here and read later by the click handler.
  _available = config && (config->isDefaultUnlock || (_user && _user->IsUnlockHeadType(config->Id)));
  if (lockCover) lockCover->SetActive(!_available);
  if (assetsManager && config && avatarImg)
    if (auto sprite = assetsManager->GetPersonaliconUI(sys::EnumToString(config->Id))) avatarImg->SetSprite(sprite);
  engine::Ref<PersonalAvatarItem> self(this);
  Utils::OnClick(btn.Get(), [self, onClick = std::move(onClick)] {
    PersonalAvatarItem* item = self.Get();
    if (!item) return;
    // A click on a locked item ends here and leaves the view's selection alone.
    if (!item->_available) {
      if (auto* toast = Vosk::Service<ToastUIExecutor>(item->ThisScope(), true))
        toast->Show(sys::MakeArgs(HudText::Get("Main_icon_halloween")));
      return;
    }
    if (onClick) onClick(item->Id());
  });
}

// Selection and tick are independent marks. With A as the player's avatar and B selected, A shows
// the normal frame and the tick, while B shows the select frame without a tick.
void PersonalAvatarItem::Refresh(mc::PlayerHeadType playerHeadType, mc::PlayerHeadType selectHeadType) {
  const bool selected = Id() == selectHeadType;
  if (selectFrame) selectFrame->SetActive(selected);
  if (normalFrame) normalFrame->SetActive(!selected);
  if (tick) tick->SetActive(Id() == playerHeadType);
}

// ---- view ----

ENGINE_TEMPLATE_COMPONENT(PersonalAvatarSelectView, "PersonalAvatarSelectView");

PersonalAvatarSelectView::~PersonalAvatarSelectView() = default;

void PersonalAvatarSelectView::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpView::ReadFields(fields);
  fields.Reference("scrollRect", scrollRect);
  fields.Reference("grid", grid);
  fields.Reference("itemObj", itemObj);
  fields.Reference("confirmBtn", confirmBtn);
  fields.Reference("confirmText", confirmText);
  fields.Reference("bgBtn", bgBtn);
}

// The distance |y| is taken from the content's top to the item's centre, so the first row maps to
// 1 and the last to 0. With a content height of 540, paddings of 20 and items 100 high the divisor
// is 400: y = -70 gives 1, y = -270 gives 1 - 200/400 = 0.5, and y = -470 gives 0.
std::optional<float> PersonalAvatarSelectView::ScrollPositionFor(float itemY, float itemHeight, float contentHeight,
                                                                 float top, float bottom) {
  const float divisor = contentHeight - top - bottom - itemHeight;
  // Written as a negated test so that a NaN divisor is turned away too.
  if (!(divisor > 0.0f)) return std::nullopt;
  const float pos = 1.0f - (std::fabs(itemY) - top - itemHeight / 2.0f) / divisor;
  return std::clamp(pos, 0.0f, 1.0f);
}

void PersonalAvatarSelectView::Show(Vosk::ILifeScope* lifeScope, std::function<void()> onClose) {
  if (!_assets) {
    _assets = Vosk::Service<AssetsManager>(lifeScope, true);
    _user = Vosk::Service<UserManager>(lifeScope, true);
    _hud = Vosk::Service<MainUIExecutor>(lifeScope, true);
  }
  // Show can run many times, so the old order is dropped first. The new one holds raw pointers
  // into the config table, which has to stay loaded while they are in use.
  _order.clear();
  if (_assets) {
    const auto& table = _assets->Activities().HeadSculptureConfigs;
    auto available = [this](const HeadSculptureConfig& row) {
      return row.isDefaultUnlock || (_user && _user->IsUnlockHeadType(row.Id));
    };
    for (const auto& [id, row] : table)
      if (row && !available(*row)) _order.push_back(row.get());
    // One pass per quality keeps the table's order inside each group: available A (1), available B
    // (2) and locked C come out as C, B, A. An available row of another quality gets no place, so
    // a new quality value has to be added to this list.
    for (int32_t quality : {2, 1})
      for (const auto& [id, row] : table)
        if (row && available(*row) && row->IconQuality == quality) _order.push_back(row.get());
  }
  // A profile without an id falls back to DefaultPersonalID. The selection starts on the player's
  // own avatar, which is why _isHeadEqual can be set without comparing.
  mc::PlayerHeadType current{};
  if (_user && _user->UserData) sys::TryParseEnum(_user->UserData->PersonalID.value_or(UserManager::DefaultPersonalID), current);
  _playerHeadType = _selectHeadType = current;
  _isHeadEqual = true;
  _onClose = std::move(onClose);
  gameObject()->SetActive(true);
  ShowAnim(nullptr);

  PersonalAvatarItem* target = nullptr;
  engine::Ref<PersonalAvatarSelectView> self(this);
  auto onClick = [self](mc::PlayerHeadType head) {
    if (PersonalAvatarSelectView* v = self.Get()) v->OnItemClick(head);
  };
  engine::Transform* content = scrollRect && scrollRect->content() ? scrollRect->content() : transform();
  // Items are created only while there are none; later calls repaint the existing ones through
  // Refresh.
  if (_items.empty() && itemObj) {
    for (const HeadSculptureConfig* row : _order) {
      PersonalAvatarItem* item = engine::Instantiate(itemObj.Get(), content);
      item->transform()->SetLocalRotation(engine::Quaternion::identity);
      item->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      item->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      item->gameObject()->SetActive(true);
      item->gameObject()->SetName(sys::EnumToString(row->Id));
      item->Init(_assets, row, onClick);
      item->Refresh(_playerHeadType, _selectHeadType);
      _items.emplace_back(item);
      if (row->Id == _playerHeadType) target = item;
    }
  } else {
    for (const auto& item : _items) {
      if (!item) continue;
      item->Refresh(_playerHeadType, _selectHeadType);
      if (item->Id() == _playerHeadType) target = item.Get();
    }
  }
  // Started once the items exist; if none stands for the player's avatar, the grid is not
  // scrolled.
  if (target) StartCoroutine(PersonalScrollAtEndOfFrame(self, engine::Ref<PersonalAvatarItem>(target)));
  RefreshBtn();
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (PersonalAvatarSelectView* v = self.Get()) v->OnReplaceBtnClick();
  });
  Utils::OnClick(bgBtn.Get(), [self] {
    if (PersonalAvatarSelectView* v = self.Get()) v->OnBgBtnClick();
  });
}

void PersonalAvatarSelectView::RefreshItems() {
  for (const auto& item : _items)
    if (item) item->Refresh(_playerHeadType, _selectHeadType);
}

// Reads _isHeadEqual, so callers have to update that flag first.
void PersonalAvatarSelectView::RefreshBtn() {
  if (confirmBtn) {
    auto* img = confirmBtn->GetComponent<engine::Image>();
    if (img && _assets)
      if (auto sprite = _assets->GetCommonSprite(_isHeadEqual ? GreenBtnBg : YellowBtnBg)) img->SetSprite(sprite);
  }
  if (confirmText) confirmText->SetText(HudText::Get(_isHeadEqual ? "Settlement_button_determine" : "Staff_button_replace"));
}

void PersonalAvatarSelectView::OnItemClick(mc::PlayerHeadType headType) {
  _selectHeadType = headType;
  _isHeadEqual = headType == _playerHeadType;
  RefreshBtn();
  RefreshItems();
}

// The id is stored before the HUD message and before closing, so that whoever reads the profile in
// response finds the new avatar. With an unchanged selection the button only closes the view.
void PersonalAvatarSelectView::OnReplaceBtnClick() {
  if (!_isHeadEqual) {
    if (_user) _user->SetPersonalID(sys::EnumToString(_selectHeadType));
    Vosk::Send(_hud, MainPanelMsg::RefreshPersonalIcon);
  }
  OnBgBtnClick();
}

void PersonalAvatarSelectView::OnBgBtnClick() {
  // Calls a copy, so the running callback stays alive even if it replaces _onClose, for example by
  // calling Show.
  if (auto cb = _onClose) cb();
  gameObject()->SetActive(false);
}

}  // namespace Marovia
