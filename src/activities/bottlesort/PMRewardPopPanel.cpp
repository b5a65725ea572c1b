/*
 * Builds a scrolling list of reward cards when the popup is shown and marks each card by comparing
 * its level with the saved one. Show reads the reward table and the record through the panel's
 * scope, clones the card template for the table's rows, hands the clones to Init and then shifts
 * the list by ScrollFor. The popup starts at 0.3 of its size, and the sequence held in _showSeq
 * sets it to full size after a delay; both Show and OnHide kill that sequence. Closing goes
 * through the executor, and OnHide then sends the board a tutorial message.
 */
#include "activities/bottlesort/PMRewardPopPanel.h"

#include <algorithm>
#include <string>

#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/audio/AudioManager.h"
#include "common/bignum/BigNum.h"
#include "common/module/CommonModuleManager.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/math/Math.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using PmrGoods = MaroviaCommon::GoodsType;

}  // namespace

// ---- PuzzleMatchRewardItem ----

PuzzleMatchRewardItem::~PuzzleMatchRewardItem() = default;
std::type_index PuzzleMatchRewardItem::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// The saved level is the one still being played, so a card is won when its level is strictly below
// it: with lv 4, cards 1 to 3 are collected and card 4 is still locked. Without a record lv counts
// as 1. A null row leaves the icon and the amount as the template has them.
void PuzzleMatchRewardItem::Init(int32_t level, const MaroviaActivity::PuzzleMatchReward* row, int32_t maxLv) {
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = scope ? scope->Get<ActivityAssetsManager>(false) : nullptr;
  auto* manager = scope ? scope->Get<PuzzleMatchManager>(false) : nullptr;
  auto* common = scope ? scope->Get<CommonModuleManager>(true) : nullptr;
  auto data = manager ? manager->Data() : nullptr;
  const int32_t lv = data ? data->lv : 1;
  if (engine::Text* t = levelText.Get()) t->SetText(std::to_string(level));
  SetActive(light, false);
  SetActive(progress, true);
  const bool won = level < lv;
  SetActive(lockImage, !won);
  SetActive(selectImage, won);
  SetActive(rewardMask, won);
  if (engine::GameObject* p = progress.Get(); p && p->transform()->childCount() > 0)
    p->transform()->GetChild(0)->gameObject()->SetActive(won);
  // The won test comes before the last-level test, so the final card has its special look only
  // until it is won.
  const char* state = won ? "collected" : level == maxLv ? "special" : "normal";
  auto picture = [assets](const engine::Ref<engine::Image>& img, const std::string& name) {
    if (engine::Image* i = img.Get(); i && assets)
      if (auto sprite = assets->LoadPuzzleMatchAtlas(name)) i->SetSprite(sprite);
  };
  // The level badge has two looks where the card and the arrow have three, so the last level's
  // badge uses the normal picture.
  picture(levelItem, std::string("bg_active_sort_lab_reward_popup_level_") + (won ? "collected" : "normal"));
  picture(rewardBg, std::string("bg_active_sort_lab_reward_popup_card_") + state);
  picture(arrow, std::string("bg_active_sort_lab_reward_popup_card_") + state + "_arrow");
  if (row && common) {
    // Every entry writes to the same icon and text, so with several entries the last recognised
    // one stays visible.
    for (const auto& info : row->Infos) {
      std::string text = sys::Format("+{0}", sys::TruncToInt32(info.GoodsValue));
      SpritePtr sprite;
      switch (info.GoodsType) {
        case PmrGoods::coin:
          // Coins pass through the same GetRewardCoin conversion the manager applies when it
          // grants them; the raw table value would be the wrong number to print.
          text = "+" + BigNum(common->GetRewardCoin(info.GoodsValue)).ToString();
          sprite = common->GetCommonResSprite("img_get_resource_coin_1");
          break;
        case PmrGoods::diamond: sprite = common->GetCommonResSprite("img_get_resource_diamond_1"); break;
        case PmrGoods::Oil: sprite = common->GetCommonResSprite("img_get_resource_gas_1"); break;
        case PmrGoods::EmployeeCertificate: sprite = common->GetCommonResSprite("img_certificate_more"); break;
        case PmrGoods::Invest: sprite = common->GetCommonResSprite("PIC_port_invest_coin_1"); break;
        case PmrGoods::RoleShred:
          sprite = common->GetVisitorSherdSprite(info.Roleid == 0 ? std::string("img_tourist_sherd_super_256")
                                                                  : "img_tourist_sherd_" + std::to_string(info.Roleid));
          break;
        // This continues the loop, not just the switch, so an unlisted goods type leaves the
        // previous entry's icon and amount in place.
        default: continue;
      }
      if (engine::Image* i = rewardIcon.Get(); i && sprite) i->SetSprite(sprite);
      if (engine::Text* t = rewardNum.Get()) t->SetText(text);
    }
  }
  // Has to come after the defaults above, which turned the light off and the progress part on for
  // every card.
  if (level == maxLv) {
    SetActive(light, true);
    SetActive(progress, false);
  }
}

void PuzzleMatchRewardItem::DeclareFields(engine::FieldList<PuzzleMatchRewardItem>& f) {
  f.Link("progress", &PuzzleMatchRewardItem::progress);
  f.Link("light", &PuzzleMatchRewardItem::light);
  f.Link("rewardMask", &PuzzleMatchRewardItem::rewardMask);
  f.Link("selectImage", &PuzzleMatchRewardItem::selectImage);
  f.Link("lockImage", &PuzzleMatchRewardItem::lockImage);
  f.Link("rewardIcon", &PuzzleMatchRewardItem::rewardIcon);
  f.Link("levelItem", &PuzzleMatchRewardItem::levelItem);
  f.Link("rewardBg", &PuzzleMatchRewardItem::rewardBg);
  f.Link("arrow", &PuzzleMatchRewardItem::arrow);
  f.Link("levelText", &PuzzleMatchRewardItem::levelText);
  f.Link("rewardNum", &PuzzleMatchRewardItem::rewardNum);
}

ENGINE_COMPONENT_FIELDS(PuzzleMatchRewardItem, "PuzzleMatchRewardItem", &PuzzleMatchRewardItem::DeclareFields);

// ---- PMRewardPopPanel ----

PMRewardPopPanel::~PMRewardPopPanel() = default;

// Both operands are negative, so std::max picks the shorter shift and ListEnd acts as the stop.
// Level 5 gives 3 * -239 = -717 and level 11 gives -2151; level 12 would give -2390 and is held at
// -2343. Levels below 5 do not scroll.
float PMRewardPopPanel::ScrollFor(int32_t lv) {
  return lv >= 5 ? std::max(static_cast<float>(lv - 2) * CardStep, ListEnd) : 0.0f;
}

void PMRewardPopPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<PMRewardPopPanel> self(this);
  Utils::OnClick(okBtn.Get(), [self] {
    if (auto* p = self.Get())
      if (p->Executor) p->Executor->Hide(true);
  });
}

void PMRewardPopPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  auto* assets = ThisScope ? ThisScope->Get<ActivityAssetsManager>(false) : nullptr;
  auto* manager = ThisScope ? ThisScope->Get<PuzzleMatchManager>(false) : nullptr;
  AudioManager::PlayOnce("Se_PopUp");
  // A sequence left over from an earlier Show would otherwise set the full size in the middle of
  // the new delay.
  if (_showSeq) _showSeq->Kill();
  transform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
  _showSeq = engine::Tweens::Sequence();
  engine::Ref<PMRewardPopPanel> self(this);
  _showSeq->AppendInterval(showAnimDua)->AppendCallback([self] {
    if (auto* p = self.Get()) p->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  });
  engine::RectTransform* list = content.Get();
  engine::GameObject* card = matchRewardItem.Get();
  if (list && card && assets && assets->PuzzleMatchRewardDic) {
    // The row count doubles as the last level's number, so the table has to number its levels from
    // 1 without gaps for the final card to be recognised.
    const int32_t maxLv = static_cast<int32_t>(assets->PuzzleMatchRewardDic->Count());
    for (const auto& [level, row] : *assets->PuzzleMatchRewardDic) {
      engine::GameObject* go = engine::Instantiate(card, list);
      go->SetActive(true);
      go->SetName("card_" + std::to_string(level));
      go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
      if (auto* item = go->GetComponent<PuzzleMatchRewardItem>()) item->Init(level, row.get(), maxLv);
    }
  }
  auto data = manager ? manager->Data() : nullptr;
  // Below level 5 the list's position is left as it is, not set to zero.
  if (list && data && data->lv >= 5) list->SetAnchoredPosition(engine::Vector2(ScrollFor(data->lv), 0));
}

void PMRewardPopPanel::OnHide() {
  UIPanel::OnHide();
  // Emptying the member while killing the sequence keeps a later Show from killing it a second
  // time.
  if (_showSeq) std::exchange(_showSeq, nullptr)->Kill();
  // Sent on every hide; the board's handler acts on it only at tutorial step 6.
  if (auto* board = ThisScope ? ThisScope->Get<PuzzleMatchUIExecutor>(false) : nullptr)
    board->Invoke(PuzzleMatchPanel::TutMode8, {});
}

void PMRewardPopPanel::DeclareFields(engine::FieldList<PMRewardPopPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("content", &PMRewardPopPanel::content);
  f.Link("okBtn", &PMRewardPopPanel::okBtn);
  f.Link("matchRewardItem", &PMRewardPopPanel::matchRewardItem);
  f.Link("bgImg", &PMRewardPopPanel::bgImg);
}

ENGINE_COMPONENT_FIELDS(PMRewardPopPanel, "PMRewardPopPanel", &PMRewardPopPanel::DeclareFields);

}  // namespace Marovia
