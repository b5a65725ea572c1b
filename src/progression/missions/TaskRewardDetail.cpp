/*
 * Fills a grid of ready-made cells with a list of rewards. RefreshUI takes the cells from the
 * children of con and creates none, so the prefab's child count limits what can be shown. Each
 * call hides every cell first and then reopens as many as the list needs, which lets the same grid
 * serve lists of different lengths. Icons come through the assets service that Init looks up, so
 * Init has to run before RefreshUI for sprites to change.
 */
#include "progression/missions/TaskRewardDetail.h"

#include <algorithm>

#include "common/bignum/BigNum.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

namespace mc = MaroviaCommon;

TaskRewardDetail::~TaskRewardDetail() = default;

std::type_index TaskRewardDetail::LifeScopeType() const { return Vosk::GameScopeType(); }

void TaskRewardDetail::Init() {
  // A pointer already found is kept, so repeated calls cost nothing. While it is null, RefreshUI
  // still writes the amounts but leaves the icons as they are.
  if (!_assets) _assets = Vosk::Service<AssetsManager>(ThisScope(), true);
}

int32_t TaskRewardDetail::CoinAmount(int32_t rewardValue) { return BuildingManager::I().ShopRewardCoin(rewardValue); }

void TaskRewardDetail::RefreshUI(const std::vector<ChapteRewardInfo>& infos) {
  engine::GridLayoutGroup* grid = con.Get();
  if (!grid) return;
  engine::Transform* root = grid->transform();
  for (int32_t i = 0; i < root->childCount(); ++i) root->GetChild(i)->gameObject()->SetActive(false);
  grid->SetConstraintCount(std::min<int32_t>(static_cast<int32_t>(infos.size()), 3));
  // Rewards beyond the last cell are dropped: 5 rewards on a grid with 4 children give 3 columns
  // and 4 filled cells.
  const int32_t cells = std::min<int32_t>(static_cast<int32_t>(infos.size()), root->childCount());
  for (int32_t i = 0; i < cells; ++i) {
    engine::Transform* cell = root->GetChild(i);
    cell->gameObject()->SetActive(true);
    if (engine::Transform* yes = cell->Find("yesImage")) yes->gameObject()->SetActive(false);
    engine::Transform* iconNode = cell->Find("rewardIcon");
    engine::Image* icon = iconNode ? iconNode->GetComponent<engine::Image>() : nullptr;
    // Cells are reused, so the colour effect is set back to the same mode and factor on each fill.
    if (auto* effect = iconNode ? iconNode->GetComponent<UIColorFactor>() : nullptr) {
      effect->colorMode = ColorMode::Multiply;
      effect->SetEffectFactor(1.0f);
    }
    engine::Transform* textNode = cell->Find("numText");
    engine::Text* text = textNode ? textNode->GetComponent<engine::Text>() : nullptr;
    const ChapteRewardInfo& info = infos[static_cast<size_t>(i)];
    std::string label;
    std::shared_ptr<engine::Sprite> sprite;
    switch (info.RewardType) {
      case mc::GoodsType::coin:
        label = BigNum(CoinAmount(info.RewardValue)).ToString();
        if (_assets) sprite = _assets->GetCommonSprite(CashSpName);
        break;
      case mc::GoodsType::diamond:
        label = std::to_string(info.RewardValue);
        if (_assets) sprite = _assets->GetCommonSprite(DiamondSpName);
        break;
      case mc::GoodsType::EmployeeCertificate:
        label = std::to_string(info.RewardValue);
        if (_assets) sprite = _assets->GetCommonSprite(img_certificate_pile);
        break;
      case mc::GoodsType::RoleShred: {
        label = std::to_string(info.RewardValue);
        const int32_t role = static_cast<int32_t>(info.Roleid);
        // Role 0 takes the shared sprite; another role adds its number to the prefix, so role 7
        // gives img_tourist_sherd_7.
        if (_assets)
          sprite = _assets->GetVisitorSherd(role == 0 ? std::string(img_tourist_sherd_super_256)
                                                      : std::string(img_tourist_sherd_) + std::to_string(role));
        break;
      }
      default:
        continue;  // the cell keeps its previous icon and text
    }
    if (text) text->SetText(label);
    if (icon && sprite) icon->SetSprite(sprite);
  }
}

ENGINE_COMPONENT_FIELDS(TaskRewardDetail, "TaskRewardDetail", [](engine::FieldList<TaskRewardDetail>& f) {
  f.Link("con", &TaskRewardDetail::con);
});

}  // namespace Marovia
