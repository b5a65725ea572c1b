#include "seasonal/pass/EdPassBuyPanels.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "common/widgets/LongPressHandle.h"
#include "data/assets/AssetsManager.h"
#include "data/config/PassCacheData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/EdPassCardPanel.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "store/offers/StoreIAPManager.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

void EdBuySetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Fills an item's icon and "+amount" for the kinds the icon table names.
void EdBuyFillReward(AssetsManager* assets, engine::Image* img, engine::Text* text, const RewardConfigInfo& reward) {
  if (!EdPassHasIcon(reward.Type)) return;
  if (img) img->SetSprite(EdPassRewardIcon(assets, reward, true));
  EdBuySetText(text, sys::Format("+{0}", reward.Value));
}

// The first inactive pooled item, or a new copy of the template added to the pool, shown at
// scale 1 under `parent`.
template <class Item>
Item* EdBuyTakeItem(std::vector<engine::Ref<Item>>& pool, Item* templ, engine::Transform* parent) {
  Item* item = nullptr;
  for (const auto& ref : pool)
    if (Item* i = ref.Get(); i && !i->gameObject()->activeSelf()) {
      item = i;
      break;
    }
  if (!item) {
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), parent);
    item = go->GetComponent<Item>();
    if (!item) return nullptr;
    pool.emplace_back(item);
  }
  item->transform()->SetParent(parent, false);
  item->transform()->SetLocalScale(engine::Vector3::one);
  item->gameObject()->SetActive(true);
  return item;
}

template <class Item>
std::vector<Item*> EdBuyShown(const std::vector<engine::Ref<Item>>& pool) {
  std::vector<Item*> shown;
  for (const auto& ref : pool)
    if (Item* i = ref.Get(); i && i->gameObject()->activeSelf()) shown.push_back(i);
  return shown;
}

}  // namespace

// ---- items ----

EdPassBuyExpRewardItem::~EdPassBuyExpRewardItem() = default;
void EdPassBuyExpRewardItem::SetInfo(AssetsManager* assets, const RewardConfigInfo& reward) {
  EdBuyFillReward(assets, rewardImg.Get(), rewardText.Get(), reward);
}
ENGINE_COMPONENT_FIELDS(EdPassBuyExpRewardItem, "EdPassBuyExpRewardItem",
                        [](engine::FieldList<EdPassBuyExpRewardItem>& f) {
                          f.Link("rewardImg", &EdPassBuyExpRewardItem::rewardImg);
                          f.Link("rewardText", &EdPassBuyExpRewardItem::rewardText);
                        });

EdSmallRewardItem::~EdSmallRewardItem() = default;
void EdSmallRewardItem::SetInfo(AssetsManager* assets, const RewardConfigInfo& reward) {
  EdBuyFillReward(assets, _propImg.Get(), _countText.Get(), reward);
}
ENGINE_COMPONENT_FIELDS(EdSmallRewardItem, "EdSmallRewardItem", [](engine::FieldList<EdSmallRewardItem>& f) {
  f.Link("_propImg", &EdSmallRewardItem::_propImg);
  f.Link("_bgImg", &EdSmallRewardItem::_bgImg);
  f.Link("_countText", &EdSmallRewardItem::_countText);
});

EdVipBigRewardItem::~EdVipBigRewardItem() = default;
void EdVipBigRewardItem::SetInfo(mc::RoleType roleType) {
  role = roleType;
  if (engine::GameObject* figure = rewardSkeleton.Get()) figure->SetActive(true);
}
ENGINE_COMPONENT_FIELDS(EdVipBigRewardItem, "EdVipBigRewardItem", [](engine::FieldList<EdVipBigRewardItem>& f) {
  f.Link("rewardSkeleton", &EdVipBigRewardItem::rewardSkeleton);
});

// ---- the level purchase ----

EdPassExpBuyPanel::~EdPassExpBuyPanel() = default;

int32_t EdPassExpBuyPanel::OneLevelPrice() const { return _sys ? _sys->OneLevelPrice : 0; }

void EdPassExpBuyPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _assets = Vosk::Service<AssetsManager>(ThisScope, true);
  _model = Vosk::Service<EdPassCardModelManager>(ThisScope, true);
  _sys = Vosk::Service<EdPassCardSysManager>(ThisScope, true);
  _buyAction = args.empty() ? nullptr : sys::ArgAt<std::function<void()>>(args, 0);
  _isCancel = false;
  _curBuyLevel = 1;
  _clickBtnTime = 0;
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  const int32_t top = _sys ? _sys->MaxLevel() : 0;
  const int32_t curLv = data ? data->CurLv : 0;
  _maxBuySum = std::clamp(top - curLv, 0, std::max(top, 0));

  if (engine::Image* img = minusImg.Get(); img && !minusBtnSps.empty()) img->SetSprite(minusBtnSps[0]);
  if (engine::Image* img = addImg.Get(); img && addBtnSps.size() > 1) img->SetSprite(addBtnSps[_maxBuySum < 1 ? 1 : 0]);
  EdBuySetText(levelText.Get(), std::to_string(_curBuyLevel));
  EdBuySetText(priceText.Get(), std::to_string(_curBuyLevel * OneLevelPrice()));

  engine::Ref<EdPassExpBuyPanel> self(this);
  Utils::OnClick(minusBtn.Get(), [self] {
    if (EdPassExpBuyPanel* p = self.Get()) p->FixLevel(false);
  });
  Utils::OnClick(addBtn.Get(), [self] {
    if (EdPassExpBuyPanel* p = self.Get()) p->FixLevel(true);
  });
  Utils::OnClick(buyBtn.Get(), [self] {
    if (EdPassExpBuyPanel* p = self.Get()) p->OnClickBuy();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (EdPassExpBuyPanel* p = self.Get()) p->Close();
  });
  isMinusLongPress = isAddLongPress = false;
  for (auto [btn, up] : {std::pair{minusBtn.Get(), false}, std::pair{addBtn.Get(), true}}) {
    auto* hold = btn ? btn->gameObject()->GetComponent<LongPressHandle>() : nullptr;
    if (!hold) continue;
    hold->SetLongPressAction([self, up = up](bool held) {
      if (EdPassExpBuyPanel* p = self.Get()) p->OnStepHeld(up, held);
    });
  }

  if (EdPassBuyExpRewardItem* templ = itemReward.Get()) {
    templ->gameObject()->SetActive(false);
    if (_cacheItem.empty()) _cacheItem.emplace_back(templ);
  }
  ResetListView(curLv + 1, curLv + _curBuyLevel);
  ShowAnim(true, nullptr, true);
}

void EdPassExpBuyPanel::SetStepSprites() {
  if (engine::Image* img = minusImg.Get(); img && minusBtnSps.size() > 1) img->SetSprite(minusBtnSps[_curBuyLevel > 1 ? 1 : 0]);
  if (engine::Image* img = addImg.Get(); img && addBtnSps.size() > 1)
    img->SetSprite(addBtnSps[_curBuyLevel >= _maxBuySum ? 1 : 0]);
}

void EdPassExpBuyPanel::FixLevel(bool up) {
  if (_maxBuySum == 0 || _isCancel) return;
  const int64_t now =
      static_cast<int64_t>((TimeSystem::GetTime() - Utils::ZeroTime()).TotalMilliseconds());
  if (_clickBtnTime != 0 && now - _clickBtnTime < StepGapMs) return;
  _clickBtnTime = now;
  _curBuyLevel = std::clamp(_curBuyLevel + (up ? 1 : -1), 1, _maxBuySum);
  EdBuySetText(priceText.Get(), std::to_string(_curBuyLevel * OneLevelPrice()));
  EdBuySetText(levelText.Get(), std::to_string(_curBuyLevel));
  SetStepSprites();
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  const int32_t curLv = data ? data->CurLv : 0;
  ResetListView(curLv + 1, curLv + _curBuyLevel);
}

void EdPassExpBuyPanel::OnStepHeld(bool up, bool held) {
  bool& mine = up ? isAddLongPress : isMinusLongPress;
  if (!held) {
    mine = false;
    return;
  }
  if (up ? isMinusLongPress : isAddLongPress) return;
  mine = true;
  FixLevel(up);
}

void EdPassExpBuyPanel::ResetListView(int32_t minLevel, int32_t maxLevel) {
  for (const auto& ref : _cacheItem)
    if (EdPassBuyExpRewardItem* item = ref.Get()) {
      item->gameObject()->SetActive(false);
      item->transform()->SetParent(nullptr, false);
    }
  if (!_model) return;
  const EdPassRewardSet rewards = _model->GetRewardDicByLv(minLevel, maxLevel);
  if (rewards.Empty()) {
    if (auto* toast = Vosk::Service<ToastUIExecutor>(ThisScope, true)) toast->Show(sys::MakeArgs(std::string("没有可以领取的奖励")));
    return;
  }
  EdPassBuyExpRewardItem* templ = itemReward.Get();
  engine::RectTransform* parent = itemParent.Get();
  if (!templ || !parent) return;
  auto fill = [&](const RewardConfigInfo& reward) {
    if (EdPassBuyExpRewardItem* item = EdBuyTakeItem(_cacheItem, templ, parent)) item->SetInfo(_assets, reward);
  };
  for (const auto& [type, reward] : rewards.Goods) fill(reward);
  for (const auto& [role, reward] : rewards.Roles) fill(reward);
}

std::vector<EdPassBuyExpRewardItem*> EdPassExpBuyPanel::ShownItems() const { return EdBuyShown(_cacheItem); }

void EdPassExpBuyPanel::OnClickBuy() {
  if (_maxBuySum == 0 || _curBuyLevel == 0 || _isCancel || !_model) return;
  if (!_model->BuyGrowthLevel(_curBuyLevel)) return;
  if (_buyAction) _buyAction();
  Close();
}

void EdPassExpBuyPanel::Close() {
  if (_isCancel) return;
  _isCancel = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, false);
}

void EdPassExpBuyPanel::DeclareFields(engine::FieldList<EdPassExpBuyPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("buyBtn", &EdPassExpBuyPanel::buyBtn);
  f.Link("closeBtn", &EdPassExpBuyPanel::closeBtn);
  f.Link("minusBtn", &EdPassExpBuyPanel::minusBtn);
  f.Link("addBtn", &EdPassExpBuyPanel::addBtn);
  f.Link("priceText", &EdPassExpBuyPanel::priceText);
  f.Link("levelText", &EdPassExpBuyPanel::levelText);
  f.Link("itemParent", &EdPassExpBuyPanel::itemParent);
  f.Link("itemReward", &EdPassExpBuyPanel::itemReward);
  f.Link("minusImg", &EdPassExpBuyPanel::minusImg);
  f.Link("addImg", &EdPassExpBuyPanel::addImg);
  f.Kept("minusBtnSps", &EdPassExpBuyPanel::minusBtnSps);
  f.Kept("addBtnSps", &EdPassExpBuyPanel::addBtnSps);
}

ENGINE_COMPONENT_FIELDS(EdPassExpBuyPanel, "EdPassExpBuyPanel", &EdPassExpBuyPanel::DeclareFields);

// ---- the premium card ----

EdPassVipCardBuyPanel::~EdPassVipCardBuyPanel() = default;

void EdPassVipCardBuyPanel::Show(const sys::Args& args) {
  _sys = Vosk::Service<EdPassCardSysManager>(ThisScope, true);
  _model = Vosk::Service<EdPassCardModelManager>(ThisScope, true);
  _assets = Vosk::Service<AssetsManager>(ThisScope, true);
  CommonPopUpPanel::Show(args);
  _buyAction = args.empty() ? nullptr : sys::ArgAt<std::function<void()>>(args, 0);
  _closing = false;

  // Everything the card gives over the season: goods folded by kind, one figure per visitor.
  sys::Dictionary<mc::GoodsType, RewardConfigInfo> goods;
  sys::Dictionary<mc::RoleType, int32_t> roles;
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  const EDPassCardConfigCacheData* card = data && _sys ? _sys->GetEdPassCardConfig(data->PeriodId, EDPassCardType::Vip) : nullptr;
  if (!card) engine::Debug::LogError("EdPassVipCardBuyPanel: no premium card for the season");
  // Asks the store for its products while it has listed none, so the buy button can start a purchase.
  if (card && !card->InappId.empty()) (void)StoreIAPManager::I().GetProductData(card->InappId);
  if (card) {
    for (const auto& [lv, row] : card->RewardConfigInfos) {
      for (const RewardConfigInfo& r : row.RewardInfo) {
        if (r.Type == mc::GoodsType::Visitor) {
          if (roles.ContainsKey(r.Id)) {
            engine::Debug::LogError("重复的角色ID");
            continue;
          }
          roles.Add(r.Id, r.Value);
          continue;
        }
        if (RewardConfigInfo* entry = goods.Find(r.Type)) entry->Value += r.Value;
        else goods.Add(r.Type, r);
      }
    }
  }
  engine::RectTransform* parent = itemParent.Get();
  if (EdVipBigRewardItem* big = bigRewardAniItem.Get()) {
    big->gameObject()->SetActive(false);
    if (_cacheBigItem.empty()) _cacheBigItem.emplace_back(big);
    engine::Transform* bigParent = parent ? parent->parent() : nullptr;
    if (bigParent)
      for (const auto& [role, value] : roles)
        if (EdVipBigRewardItem* item = EdBuyTakeItem(_cacheBigItem, big, bigParent)) item->SetInfo(role);
  }
  if (EdSmallRewardItem* small = itemReward.Get()) {
    small->gameObject()->SetActive(false);
    if (_cacheItem.empty()) _cacheItem.emplace_back(small);
    if (parent)
      for (const auto& [type, reward] : goods)
        if (EdSmallRewardItem* item = EdBuyTakeItem(_cacheItem, small, parent)) item->SetInfo(_assets, reward);
  }
  ShowAnim(true, nullptr, true);
}

void EdPassVipCardBuyPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<EdPassVipCardBuyPanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (EdPassVipCardBuyPanel* p = self.Get()) p->Close();
  });
  Utils::OnClick(buyBtn.Get(), [self] {
    if (EdPassVipCardBuyPanel* p = self.Get()) p->OnClickBuy();
  });
}

std::vector<EdSmallRewardItem*> EdPassVipCardBuyPanel::ShownItems() const { return EdBuyShown(_cacheItem); }
std::vector<EdVipBigRewardItem*> EdPassVipCardBuyPanel::ShownVisitors() const { return EdBuyShown(_cacheBigItem); }

void EdPassVipCardBuyPanel::OnClickBuy() {
  // The card is a paid product: only the store's confirmation grants it (BuyVip, from the grant).
  const EDPassCardSaveData* data = _model ? _model->GetEdPassCardSaveData() : nullptr;
  if (_closing || !data || data->IsVipUser || !_sys) return;
  const EDPassCardConfigCacheData* card = _sys->GetEdPassCardConfig(data->PeriodId, EDPassCardType::Vip);
  if (!card || card->InappId.empty()) {
    engine::Debug::LogError("EdPassVipCardBuyPanel: the season's premium card has no product to buy");
    return;
  }
  engine::Button* button = buyBtn.Get();
  engine::Ref<EdPassVipCardBuyPanel> self(this);
  StoreIAPManager::I().OnPurchaseClicked(
      card->InappId, button ? engine::Ref<engine::Transform>(button->transform()) : nullptr, [self](bool granted) {
        EdPassVipCardBuyPanel* p = self.Get();
        const EDPassCardSaveData* held = p && p->_model ? p->_model->GetEdPassCardSaveData() : nullptr;
        if (!granted || !held || !held->IsVipUser) return;
        if (p->_buyAction) p->_buyAction();
        p->Close();
      });
}

void EdPassVipCardBuyPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, false);
}

void EdPassVipCardBuyPanel::DeclareFields(engine::FieldList<EdPassVipCardBuyPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("CloseBtn", &EdPassVipCardBuyPanel::CloseBtn);
  f.Link("buyBtn", &EdPassVipCardBuyPanel::buyBtn);
  f.Link("priceText", &EdPassVipCardBuyPanel::priceText);
  f.Link("valueText", &EdPassVipCardBuyPanel::valueText);
  f.Link("itemParent", &EdPassVipCardBuyPanel::itemParent);
  f.Link("itemReward", &EdPassVipCardBuyPanel::itemReward);
  f.Link("bigRewardAniItem", &EdPassVipCardBuyPanel::bigRewardAniItem);
}

ENGINE_COMPONENT_FIELDS(EdPassVipCardBuyPanel, "EdPassVipCardBuyPanel", &EdPassVipCardBuyPanel::DeclareFields);

}  // namespace Marovia
