/*
 * Lists the goods of one reward level on the lines already present under a container. RefreshUI
 * hides all lines, picks the goods by the board's round and hands each kind to RefreshConUI, which
 * fills the next free line with icon, amount and claimed look. No lines are created, so the
 * container's children set how many goods can be shown.
 */
#include "merge/ui/rewards/RewardDetail.h"

#include <string>

#include "common/bignum/BigNum.h"
#include "common/records/MergeRecords.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "merge/BuildingMergeManager.h"

namespace Marovia {

RewardDetail::~RewardDetail() = default;
std::type_index RewardDetail::LifeScopeType() const { return Vosk::GameScopeType(); }

// RefreshUI calls this each time, so callers need not do so first. A service that was not found is
// looked up again on the next call.
void RewardDetail::Init() {
  if (!_assetsManager) _assetsManager = Vosk::Service<AssetsManager>(thisScope_);
  if (!_buildingMergeManager) _buildingMergeManager = Vosk::Service<BuildingMergeManager>(thisScope_);
}

// `mergeRewardState` is an mc::MergeRewardState passed as a number.
void RewardDetail::RefreshUI(const GoodsInfo& info, int32_t mergeRewardState) {
  Init();
  engine::Transform* lines = con.Get();
  if (!lines) return;
  // Lines left from a previous level would otherwise stay visible when this one has fewer goods.
  for (int32_t i = 0; i < lines->childCount(); ++i) lines->GetChild(i)->gameObject()->SetActive(false);
  const auto state = static_cast<mc::MergeRewardState>(mergeRewardState);
  const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
  int32_t next = 0;
  auto fill = [&](mc::GoodsType type) {
    if (next < lines->childCount()) RefreshConUI(lines->GetChild(next++), info, state, type);
  };
  // Mirrors the choice made when claiming: a later round has one kind, while the first round, or a
  // missing board, can list three.
  if (board && board->mergeRound > 1) {
    fill(info.GoodsType);
    return;
  }
  if (info.CoinReward >= 1) fill(mc::GoodsType::coin);
  if (info.DiamondReward >= 1) fill(mc::GoodsType::diamond);
  if (info.RoleValue > 0) fill(mc::GoodsType::RoleShred);
}

// Finds the parts by child name, so renaming "yesImage", "rewardIcon" or "numText" in the layout
// makes that part silently stop updating.
void RewardDetail::RefreshConUI(engine::Transform* line, const GoodsInfo& info, mc::MergeRewardState state, mc::GoodsType type) {
  if (!line) return;
  line->gameObject()->SetActive(true);
  // UnClaimable means already claimed here, as in the reward row, and the icon gets the same
  // Subtract effect at 0.4.
  const bool claimed = state == mc::MergeRewardState::UnClaimable;
  if (engine::Transform* tick = line->Find("yesImage")) tick->gameObject()->SetActive(claimed);
  engine::Transform* iconNode = line->Find("rewardIcon");
  engine::Image* icon = iconNode ? iconNode->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (auto* effect = iconNode ? iconNode->gameObject()->GetComponent<UIColorFactor>() : nullptr) {
    effect->colorMode = claimed ? ColorMode::Subtract : ColorMode::Multiply;
    effect->SetEffectFactor(claimed ? 0.4f : 1.0f);
  }
  engine::Transform* textNode = line->Find("numText");
  engine::Text* text = textNode ? textNode->gameObject()->GetComponent<engine::Text>() : nullptr;
  const BuildingMergeInfo* board = _buildingMergeManager ? _buildingMergeManager->BuildingMergeInfo : nullptr;
  const bool laterRound = board && board->mergeRound > 1;
  std::string sprite, amount;
  bool common = true;
  switch (type) {
    case mc::GoodsType::RoleShred:
      // Role 5 gives "img_tourist_sherd_5", and role 0 the shred picture that is tied to no role.
      sprite = static_cast<int32_t>(info.Roleid) == 0 ? std::string("img_tourist_sherd_super_256")
                                                       : "img_tourist_sherd_" + std::to_string(static_cast<int32_t>(info.Roleid));
      // Shred pictures are loaded by a different call from the common sprites, and this flag
      // selects it below.
      common = false;
      amount = std::to_string(info.RoleValue);
      break;
    case mc::GoodsType::diamond:
      sprite = "img_get_resource_diamond_1";
      amount = std::to_string(laterRound ? info.GoodsValue : info.DiamondReward);
      break;
    case mc::GoodsType::coin:
      sprite = "img_get_resource_coin_1";
      // Coins are configured as a multiple, so they go through ShopRewardCoin as in the claim.
      // Diamonds and shreds are shown as configured.
      amount = BigNum(BuildingManager::I().ShopRewardCoin(laterRound ? info.GoodsValue : info.CoinReward)).ToString();
      break;
    default: return;  // other goods keep the line's icon and text
  }
  // Icon and text are set independently, so a line that lacks one still shows the other.
  if (icon && _assetsManager) icon->SetSprite(common ? _assetsManager->GetCommonSprite(sprite) : _assetsManager->GetVisitorSherd(sprite));
  if (text) text->SetText(amount);
}

void RewardDetail::DeclareFields(engine::FieldList<RewardDetail>& f) { f.Link("con", &RewardDetail::con); }

ENGINE_COMPONENT_FIELDS(RewardDetail, "RewardDetail", &RewardDetail::DeclareFields);

}  // namespace Marovia
