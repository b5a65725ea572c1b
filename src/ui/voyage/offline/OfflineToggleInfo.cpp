/*
 * Fills one toggle of the offline reward panel from a config row and reports its selection back to
 * the panel. RefreshUI may run many times on the same toggle, so it first stops the running count
 * and replaces the listener from the previous call. The coin amount either counts up from the last
 * shown value, appears at once, or gives way to the collected text. RefreshSelectedLook is
 * separate because the selection can change without the row being refilled.
 */
#include "ui/voyage/offline/OfflineToggleInfo.h"

#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/scope/GameScopeType.h"
#include "common/bignum/BigNum.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

std::string OfflineToggleInfo::TimeText(int32_t hours, int32_t minutes) {
  return hours < 1 ? HudText::Format("Map_des_time", sys::MakeArgs(minutes))
                   : HudText::Format("Hangup_des_time", sys::MakeArgs(hours));
}

OfflineToggleInfo::~OfflineToggleInfo() { KillCount(); }

std::type_index OfflineToggleInfo::LifeScopeType() const { return Vosk::GameScopeType(); }

void OfflineToggleInfo::OnDestroy() { KillCount(); }

// Called from both OnDestroy and the destructor as well as before a refill. Clearing the pointer
// makes a repeated call harmless.
void OfflineToggleInfo::KillCount() {
  if (countTween_) countTween_->Kill();
  countTween_ = nullptr;
}

bool OfflineToggleInfo::Counting() const { return countTween_ && countTween_->IsActive(); }

void OfflineToggleInfo::RefreshUI(std::shared_ptr<const OfflineLvUpConfig> row,
                                  std::function<void(std::shared_ptr<const OfflineLvUpConfig>)> onSelect) {
  if (!row) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* sailing = scope ? scope->Get<SailingManager>(false) : nullptr;
  auto* assets = scope ? scope->Get<AssetsManager>(false) : nullptr;
  if (engine::RectTransform* stars = starLevel.Get()) {
    const int32_t n = stars->childCount();
    // The stars are lit from the end of the list: with 5 children and Level 2, indexes 3 and 4 are
    // active. A Level at or above the child count lights them all, and 0 lights none.
    for (int32_t i = 0; i < n; ++i) stars->GetChild(i)->gameObject()->SetActive(i >= n - row->Level);
  }
  const bool owned = OfflineIAPManager::I().IsNoAssistantId(row->AssistantId);
  std::shared_ptr<OfflineRevenueInfo> record = sailing ? sailing->QueryOfflineRevenue(row->AssistantId) : nullptr;
  const int32_t coin = record ? record->Coin : 0;
  if (engine::Image* img = toggleImage.Get(); img && assets) img->SetSprite(assets->GetOfflineSprite(RowSprite));
  SetActive(lockImage.Get(), !owned);
  SetActive(TagTips.Get(), owned && record && record->ShowRedDot);
  int32_t h = 0, m = 0;
  if (owned) {
    if (record) h = record->TimeSpan.Hours(), m = record->TimeSpan.Minutes();
  } else {
    // Duration is in minutes: 150 gives h = 2 and m = 150, and 45 gives h = 0 and m = 45. The
    // minutes need no reduction to the rest of the hour, since TimeText uses them only when the
    // hours are below 1.
    m = row->Duration;
    h = m / 60;
  }
  if (engine::Text* t = timeText.Get()) t->SetText(TimeText(h, m));
  // This must come before the new text is set, or a count still running from the last refresh
  // would write its old numbers over it.
  KillCount();
  if (owned && coin < 1) {
    SetActive(moneyText.Get(), false);
    SetActive(RevenueText.Get(), true);
    moneyIconSprite_ = CollectedCoinSprite;
  } else {
    const int32_t from = sailing ? sailing->QueryLastOfflineCoin(row->AssistantId) : 0;
    const int32_t to = owned ? coin : (sailing ? sailing->BuyAssistantExtraCoin(row->AssistantId) : 0);
    if (engine::Text* t = moneyText.Get()) {
      // With 100 shown last time and 250 now, the text starts at 100 and the tween takes it to 250
      // over ValueAnimDua. Equal amounts are written directly and start no tween.
      t->SetText(BigNum(from == to ? to : from).ToString());
      if (from != to) {
        // The tween may outlive the label, so its callback goes through a Ref.
        engine::Ref<engine::Text> text(t);
        countTween_ = TweenTools::ToiL(from, to, ValueAnimDua, [text](int32_t v, bool) {
          if (engine::Text* live = text.Get()) live->SetText(BigNum(v).ToString());
        });
      }
    }
    SetActive(moneyText.Get(), true);
    SetActive(RevenueText.Get(), false);
    moneyIconSprite_ = NormalCoinSprite;
  }
  if (engine::Image* icon = moneyIcon.Get(); icon && assets) icon->SetSprite(assets->GetOfflineSprite(moneyIconSprite_));
  if (engine::Image* icon = Icon.Get(); icon && assets) icon->SetSprite(assets->GetOfflineSprite(row->NameKey));
  // The closing tag pairs with the opening colour tag expected in LookOf's `color`. It ends before
  // the dot, so the colour covers the PostKey text and not the NameKey text.
  if (engine::Text* t = roleName.Get())
    t->SetText(std::string(OfflineRewardPanel::LookOf(row->AssistantId).color) + HudText::Get(row->PostKey) +
               "</color>·" + HudText::Get(row->NameKey));
  if (engine::Toggle* tg = toggle.Get()) {
    // Without this, repeated refreshes would pile up listeners and one click would call onSelect
    // several times, with older rows among them. Listeners added elsewhere to this toggle are
    // dropped too.
    tg->onValueChanged().RemoveAllListeners();
    tg->onValueChanged().AddListener([row, onSelect](bool on) {
      // The event also fires when the toggle is switched off, and that must not select its row.
      if (on && onSelect) onSelect(row);
    });
  }
}

void OfflineToggleInfo::RefreshSelectedLook() {
  if (engine::Toggle* tg = toggle.Get()) SetActive(toggleIsOnBg.Get(), tg->isOn());
}

ENGINE_COMPONENT_FIELDS(OfflineToggleInfo, "OfflineToggleInfo", [](engine::FieldList<OfflineToggleInfo>& f) {
  f.Link("toggle", &OfflineToggleInfo::toggle);
  f.Link("toggleIsOnBg", &OfflineToggleInfo::toggleIsOnBg);
  f.Link("toggleImage", &OfflineToggleInfo::toggleImage);
  f.Link("Icon", &OfflineToggleInfo::Icon);
  f.Link("moneyIcon", &OfflineToggleInfo::moneyIcon);
  f.Link("starLevel", &OfflineToggleInfo::starLevel);
  f.Link("lockImage", &OfflineToggleInfo::lockImage);
  f.Link("TagTips", &OfflineToggleInfo::TagTips);
  f.Link("moneyText", &OfflineToggleInfo::moneyText);
  f.Link("RevenueText", &OfflineToggleInfo::RevenueText);
  f.Link("timeText", &OfflineToggleInfo::timeText);
  f.Link("roleName", &OfflineToggleInfo::roleName);
});

}  // namespace Marovia
