/*
 * Shows one reward level in one of three states and pays out its goods when the button is pressed.
 * Init stores the level and a copy of its goods, finds the services, starts loading the icon and
 * draws the state through RefreshUI, which asks the merge manager each time. A press either opens
 * the details or, for a claimable level, goes through the manager's confirmation to Claim. Claim
 * grants the goods, shows them, runs a waiting one-time action, tells the manager and redraws the
 * row.
 */
#include "merge/ui/rewards/MergeRewardItem.h"

#include <vector>

#include "common/bignum/BigNum.h"
#include "common/records/MergeRecords.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "progression/collection/RoleCollectionManager.h"
#include "runtime/text/Formatter.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace {
using Reward = mc::MergeRewardState;
using Msg = BuildingMergePanelMsg;

// Lets the row work without a decoration that was not linked.
void RewardRowShow(engine::Transform* t, bool show) {
  if (t) t->gameObject()->SetActive(show);
}
}  // namespace

MergeRewardItem::~MergeRewardItem() = default;
std::type_index MergeRewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// May be called again on the same row: services already found are kept, while the level, goods and
// look are replaced.
void MergeRewardItem::Init(int32_t level, const GoodsInfo& info, int32_t levelCount) {
  level_ = level;
  // A copy, so the row does not depend on the caller's table staying alive.
  info_ = info;
  if (!_saveModel) _saveModel = Vosk::Service<MaroviaSaveModel>(thisScope_);
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  if (!_buildingMergeManager) _buildingMergeManager = Vosk::Service<BuildingMergeManager>(thisScope_);
  if (!_mergeUI) _mergeUI = Vosk::Service<BuildingMergeUIExecutor>(thisScope_);
  if (!_roles) _roles = Vosk::Service<RoleCollectionManager>(thisScope_);
  if (!_rewardUI) _rewardUI = Vosk::Service<GetRewardUIExecutor>(thisScope_);
  if (!_tutorial) _tutorial = Vosk::Service<TutorialManager>(thisScope_);
  // The arrow leads on to the next level, so the last one has none: with 10 levels, level 10 hides
  // it.
  RewardRowShow(arrow.Get(), level != levelCount);
  // LoadIcon uses the assets, the manager and its board without testing them, so they are checked
  // here before it starts.
  if (_assetsManager && _buildingMergeManager && _buildingMergeManager->BuildingMergeInfo && mergeIcon)
    (void)tasks().Run(LoadIcon(info.Icon));
  // Does not wait for the icon: the state is drawn now and the picture is set when its load
  // finishes.
  RefreshUI();
  engine::Ref<MergeRewardItem> self(this);
  Utils::OnClick(receiveBtn.Get(), [self] {
    if (MergeRewardItem* row = self.Get()) row->ReceiveBtnClick();
  });
}

// The name is taken by value so that the coroutine owns its text while suspended.
engine::Task<void> MergeRewardItem::LoadIcon(std::string name) {
  // The row's task host cancels the load when the row goes, so `this` stays valid here.
  std::shared_ptr<engine::Sprite> sprite =
      co_await _assetsManager->GetBuildingMergeSprite(_buildingMergeManager->BuildingMergeInfo->BType, name);
  // The image is fetched again after the wait because it may have gone meanwhile. A failed load
  // keeps the present picture.
  if (engine::Image* icon = mergeIcon.Get(); icon && sprite) icon->SetSprite(sprite);
}

// Mind the names of the states: UnClaimable is drawn as already claimed, with the tick and the
// completed caption, and None as not yet reached. Without a merge manager the row falls back to
// UnClaimable.
void MergeRewardItem::RefreshUI() {
  const Reward state = _buildingMergeManager ? _buildingMergeManager->GetMergeRewardState(level_) : Reward::UnClaimable;
  mergeState = state == Reward::Claimable;
  auto* effect = mergeIcon ? mergeIcon->gameObject()->GetComponent<UIColorFactor>() : nullptr;
  // Sets every part that differs between states, so a row that changes state keeps nothing from
  // its former look.
  auto look = [&](ColorMode mode, float factor, engine::Color tint, const char* numberText, const std::string& sprite,
                  bool eventAtlas, const char* caption) {
    if (effect) {
      effect->colorMode = mode;
      effect->SetEffectFactor(factor);
    }
    if (engine::Image* icon = mergeIcon.Get()) icon->SetColor(tint);
    if (engine::Text* t = numText.Get()) t->SetText(numberText);
    if (engine::Button* button = receiveBtn.Get(); button && _assetsManager) {
      // The button's background is an Image on the same object. The flag picks where its sprite
      // comes from: the event atlas or the common sprites.
      if (auto* bg = button->gameObject()->GetComponent<engine::Image>())
        bg->SetSprite(eventAtlas ? _assetsManager->LoadMergeActivityAtlas(sprite) : _assetsManager->GetCommonSprite(sprite));
    }
    if (engine::Text* t = receiveBtnText.Get()) t->SetText(HudText::Get(caption));
  };
  RewardRowShow(yesImage.Get(), state == Reward::UnClaimable);
  RewardRowShow(light.Get(), state == Reward::Claimable);
  RewardRowShow(questionImage.Get(), state == Reward::None);
  switch (state) {
    case Reward::UnClaimable:
      look(ColorMode::Subtract, 0.4f, engine::Color::white, "1/1", bg_active_juicy_merge_drawers_4, true, "Portrait_button_completed");
      break;
    case Reward::Claimable:
      look(ColorMode::Multiply, 1.0f, engine::Color::white, "1/1", btn_yellow, false, "Task_button_receive");
      break;
    case Reward::None:
      // Colour channels run from 0 to 1, hence the division: 59, 84 and 117 become about 0.23,
      // 0.33 and 0.46.
      look(ColorMode::Fill, 1.0f, engine::Color(59.0f / 255.0f, 84.0f / 255.0f, 117.0f / 255.0f, 1.0f), "0/1", btn_green, false,
           "Merge_button_check");
      break;
  }
  // A CollectBuff of 15, for example, ends the text with "+15%".
  if (engine::Text* t = buffText.Get()) t->SetText(sys::Format(BuffFormat, info_.CollectBuff));
}

void MergeRewardItem::ReceiveBtnClick() {
  // Drops the result of an earlier claim. Otherwise a claim without shreds would report that
  // claim's completed role again.
  addRoleShredInfo.reset();
  if (!_buildingMergeManager) return;
  const Reward state = _buildingMergeManager->GetMergeRewardState(level_);
  if (state != Reward::Claimable) {
    // Sends a pointer to this row's own info_, so the receiver may use it no longer than the row
    // lives.
    Vosk::Send(_mergeUI, Msg::ShowRewardDetailPop, static_cast<const GoodsInfo*>(&info_), receiveBtn ? receiveBtn->transform() : nullptr,
               static_cast<int32_t>(state));
    return;
  }
  engine::Ref<MergeRewardItem> self(this);
  // The manager decides when to call back, possibly after a question to the player. The row is
  // held by a Ref because it may be gone by then.
  _buildingMergeManager->ClaimableLastReward([self] {
    if (MergeRewardItem* row = self.Get()) row->Claim();
  });
}

// The order matters: the round is read and the goods are granted before the manager is told of the
// claim, and the row is redrawn last.
void MergeRewardItem::Claim() {
  // A second press while the leave question was open, or a stale confirmation, pays nothing.
  if (!_buildingMergeManager || _buildingMergeManager->GetMergeRewardState(level_) != Reward::Claimable) return;
  const BuildingMergeInfo* board = _buildingMergeManager->BuildingMergeInfo;
  // A missing board counts as the first round.
  const bool laterRound = board && board->mergeRound > 1;
  std::vector<std::shared_ptr<RewardInfo>> granted;
  // The configured number is a multiple, not an amount. ShopRewardCoin turns it into coins once,
  // so the sum credited and the sum listed in the pop-up agree.
  auto coins = [&](int32_t multiple, mc::AddPropertyType reason) {
    const int32_t amount = BuildingManager::I().ShopRewardCoin(multiple);
    if (_saveModel) _saveModel->AddCoin(amount, reason, false, "");
    granted.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, amount));
  };
  auto diamonds = [&](int32_t amount, mc::AddPropertyType reason) {
    if (_saveModel) _saveModel->AddDiamond(amount, reason, false, "");
    granted.push_back(std::make_shared<RewardInfo>(mc::GoodsType::diamond, amount));
  };
  // AddRoleShred reports what it gave, so its own list is shown instead of one made here. It is
  // asked for RoleValue shreds in later rounds too, not GoodsValue.
  auto shreds = [&](mc::AddPropertyType reason) {
    if (!_roles) return;
    addRoleShredInfo = _roles->AddRoleShred(info_.Roleid, info_.RoleValue, reason, true, mc::RoleType::None);
    if (addRoleShredInfo) granted.insert(granted.end(), addRoleShredInfo->Rewards.begin(), addRoleShredInfo->Rewards.end());
  };
  // A later round pays the one kind in GoodsType: diamond with a GoodsValue of 5 lists one reward.
  // The first round pays each positive field: CoinReward 2, DiamondReward 5 and RoleValue 0 list
  // two.
  if (laterRound) {
    const auto reason = mc::AddPropertyType::activity_merge2;
    switch (info_.GoodsType) {
      case mc::GoodsType::RoleShred: shreds(reason); break;
      case mc::GoodsType::diamond: diamonds(info_.GoodsValue, reason); break;
      case mc::GoodsType::coin: coins(info_.GoodsValue, reason); break;
      default: break;  // no other goods are paid by a level
    }
  } else {
    const auto reason = mc::AddPropertyType::activity_merge;
    if (info_.CoinReward > 0) coins(info_.CoinReward, reason);
    if (info_.DiamondReward > 0) diamonds(info_.DiamondReward, reason);
    if (info_.RoleValue > 0) shreds(reason);
  }
  auto request = std::make_shared<GetRewardInfo>();
  request->RewardInfos = granted;
  BuildingMergeUIExecutor* board_ui = _mergeUI;
  // Copied out now, because the next press resets addRoleShredInfo while the pop-up may still be
  // open.
  const mc::RoleType completed = addRoleShredInfo ? addRoleShredInfo->ShowReplenishRole : mc::RoleType::None;
  if (addRoleShredInfo) request->ShowReplenishRoleType = completed;
  // Captures the board's executor and the role, not the row, so closing the pop-up does not depend
  // on the row.
  request->OnComplete = [board_ui, completed] {
    // A role completed by the claim is shown on the ship: the board closes for it.
    if (completed != mc::RoleType::None) Vosk::Send(board_ui, Msg::HidePanel);
    Vosk::Send(board_ui, Msg::TutMode6);
  };
  if (_rewardUI) _rewardUI->Show(sys::MakeArgs(request));
  if (_action) {
    // Moved out and cleared before the call, so it runs once, and the action may itself register a
    // new one without losing it.
    const std::function<void()> action = std::move(_action);
    _action = nullptr;
    action();
  }
  if (_tutorial && _tutorial->CurMode() == mc::TutMode::ActivityMerge) _tutorial->ActivityMerge7();
  // Must come before the refresh, which asks the manager for the state again.
  _buildingMergeManager->ClaimableReward(level_);
  RefreshUI();
}

// There is one slot, so a second call replaces an action that has not run yet. The action is kept
// even when the button is missing and null is returned.
engine::RectTransform* MergeRewardItem::GetReceiveBtn(std::function<void()> action) {
  _action = std::move(action);
  return receiveBtn ? dynamic_cast<engine::RectTransform*>(receiveBtn->transform()) : nullptr;
}

engine::Transform* MergeRewardItem::GetMergeIcon() const { return mergeIcon ? mergeIcon->transform() : nullptr; }

void MergeRewardItem::DeclareFields(engine::FieldList<MergeRewardItem>& f) {
  f.Link("mergeIcon", &MergeRewardItem::mergeIcon);
  f.Link("numText", &MergeRewardItem::numText);
  f.Link("buffText", &MergeRewardItem::buffText);
  f.Link("receiveBtn", &MergeRewardItem::receiveBtn);
  f.Link("receiveBtnText", &MergeRewardItem::receiveBtnText);
  f.Link("arrow", &MergeRewardItem::arrow);
  f.Link("yesImage", &MergeRewardItem::yesImage);
  f.Link("questionImage", &MergeRewardItem::questionImage);
  f.Link("light", &MergeRewardItem::light);
}

ENGINE_COMPONENT_FIELDS(MergeRewardItem, "MergeRewardItem", &MergeRewardItem::DeclareFields);

}  // namespace Marovia
