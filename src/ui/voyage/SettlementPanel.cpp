/*
 * Presents the result of a voyage and, on confirm, sets off what follows from it. Show first
 * gathers the level items and detail rows, because the entrance and the contents both read them,
 * then borrows the settlement data and fills the texts. Confirm copies what it needs, hides the
 * panel and from then on works with locals and the scope. It either opens the doubling pop-up or
 * flies coins to the main panel, and in both cases checks the jigsaw reward last. The tween
 * sequences are held as members so that hiding or destroying the panel can stop them.
 */
#include "ui/voyage/SettlementPanel.h"

#include <algorithm>
#include <cmath>

#include "data/assets/ActivityTables.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/panels/JigsawPuzzleRewardExecutor.h"
#include "common/audio/AudioManager.h"
#include "ui/hud/common/HudText.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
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
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "runtime/math/Math.h"
#include "seasonal/pass/PassCardManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/SavingGiftExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/PopUpDetailView.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/voyage/SettlementAverageItem.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "voyage/settle/SettleManager.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

}  // namespace

// Flooring before the multiplication makes the price move in steps of ten. A total of 1000 at
// grade 100 gives 3.33, floored to 3, so 30 diamonds; 7000 gives 23, so 230, cut to 200. Below
// three grades the floor is 0 and the clamp lifts the cost to 1.
int32_t SettlementPanel::DoubleCost(int32_t total, int32_t grade) {
  if (grade == 0) return 1;
  const float quotient = static_cast<float>(total) / (3.0f * static_cast<float>(grade));
  const int32_t cost = sys::TruncToInt32(std::floor(quotient) * 10.0f);
  return std::clamp(cost, 1, MaxDoubleCost);
}

// The comparison is strict: at grade 100 a total of 300 is refused and 301 is accepted at a cost
// of 10. Both sides are widened to 64 bits so that three times a large grade cannot overflow.
bool SettlementPanel::CanDouble(int32_t total, int32_t grade, int32_t diamonds) {
  return static_cast<int64_t>(total) > 3 * static_cast<int64_t>(grade) && diamonds >= DoubleCost(total, grade);
}

SettlementPanel::SettlementPanel() = default;
SettlementPanel::~SettlementPanel() { KillEnter(); }

void SettlementPanel::ReadFields(const engine::ComponentFields& f) {
  CommonPopUpPanel::ReadFields(f);
  f.Reference("totalRevenueText", totalRevenueText);
  f.Reference("bestVisitorNameText", bestVisitorNameText);
  f.Reference("bestRevenueText", bestRevenueText);
  f.Reference("bestVisitorHead", bestVisitorHead);
  f.Reference("bestVisitorStarCon", bestVisitorStarCon);
  f.Reference("bestVisitorCon", bestVisitorCon);
  f.Reference("newRecordMark", newRecordMark);
  f.Reference("titleCon", titleCon);
  f.Reference("mainCon", mainCon);
  f.Reference("detailCon", detailCon);
  f.Reference("helperBtn", helperBtn);
  f.Reference("confirmBtn", confirmBtn);
  f.Reference("popUpDetailView", popUpDetailView);
  f.ReferenceList("averageItems", averageItems);
}

// Runs on each Show, so both collections are emptied before they are filled; otherwise a second
// show would add the same levels and rows again. The click handlers hold a Ref and look the panel
// up when clicked, instead of keeping a bare pointer.
void SettlementPanel::Setup() {
  engine::Ref<SettlementPanel> self(this);
  Utils::OnClick(helperBtn.Get(), [self] {
    if (SettlementPanel* p = self.Get()) p->OnHelperBtnClick();
  });
  Utils::OnClick(confirmBtn.Get(), [self] {
    if (SettlementPanel* p = self.Get()) p->OnConfirmBtnClick();
  });
  _averageItemDic.Clear();
  // The list index is the star level. A short list or an unset entry leaves that level without a
  // key, and ShowContents passes over it.
  for (int32_t lv = 0; lv < StarLevels && lv < static_cast<int32_t>(averageItems.size()); ++lv)
    if (SettlementAverageItem* item = averageItems[lv].Get()) _averageItemDic.Add(lv, item);
  _detailItems.clear();
  if (engine::RectTransform* details = detailCon.Get()) {
    for (int32_t i = 0; i < details->childCount(); ++i) {
      engine::Transform* child = details->GetChild(i);
      // Children without a canvas group are left out of the list, so they take no slot in the
      // staggered entrance.
      if (auto* group = child->gameObject()->GetComponent<engine::CanvasGroup>()) _detailItems.push_back(group);
    }
  }
}

void SettlementPanel::Show(const sys::Args& args) {
  Setup();
  CommonPopUpPanel::Show(args);
  AudioManager::PlayOnce("se_SailEnd");
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, gameObject()->name(), false);
  auto* settle = Service<SettleManager>(ThisScope);
  // A borrowed pointer into the manager's own record, not a copy. It stays null without a manager,
  // and the readers below check for that.
  _displayData = settle ? &settle->GetDisplayData() : nullptr;
  PlayEnter();
  ShowContents();
}

// Builds one timeline: the main block at 0 s, the title at 0.1 s, the detail rows from 0.36 s at
// 0.1 s intervals, then the confirm button. Everything is scaled to zero or made transparent here
// first, so nothing shows at full size before its tween starts.
void SettlementPanel::PlayEnter() {
  KillEnter();
  auto zero = [](engine::RectTransform* t) {
    if (t) t->SetLocalScale({0.0f, 0.0f, 0.0f});
  };
  zero(titleCon.Get());
  zero(mainCon.Get());
  engine::RectTransform* confirm = confirmBtn.Get() ? confirmBtn->rectTransform() : nullptr;
  zero(confirm);
  _enterSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* main = mainCon.Get())
    _enterSeq->Insert(0.0f, engine::TweenScale(main, 1.0f, 0.6f)->SetEase(engine::Ease::OutBack));
  if (engine::RectTransform* title = titleCon.Get())
    _enterSeq->Insert(0.1f, engine::TweenScale(title, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack));
  for (size_t i = 0; i < _detailItems.size(); ++i) {
    engine::CanvasGroup* group = _detailItems[i];
    auto* row = dynamic_cast<engine::RectTransform*>(group->transform());
    group->SetAlpha(0.0f);
    const float at = 0.36f + 0.1f * static_cast<float>(i);
    if (row) {
      // The position is read before the row is shifted, so the tween ends where the row stood. A
      // row 80 high at y -100 starts at -140 and returns to -100.
      const engine::Vector2 place = row->anchoredPosition();
      row->SetAnchoredPosition({place.x, place.y - row->rect().height * 0.5f});
      _enterSeq->Insert(at, engine::TweenAnchorPosY(row, place.y, 0.3f)->SetEase(engine::Ease::OutBack));
    }
    _enterSeq->Insert(at, engine::TweenFade(group, 1.0f, 0.075f));
  }
  const float rows = static_cast<float>(_detailItems.size());
  // The button starts at 80% of the time at which the last row settles, overlapping the end of the
  // rows. With five rows that is (0.4 + 0.36 + 0.3) * 0.8, about 0.85 s; with none it is about
  // 0.45 s.
  if (confirm)
    _enterSeq->Insert(((rows - 1.0f) * 0.1f + 0.36f + 0.3f) * 0.8f,
                      engine::TweenScale(confirm, 1.0f, 0.5f)->SetEase(engine::Ease::OutBack));
  engine::Ref<SettlementPanel> self(this);
  // The record mark grows only once the entrance is over. It is tweened whether or not there is a
  // record, since ShowContents decides if the object is active. The sequence is stored on the
  // panel so that KillEnter can stop it too.
  _enterSeq->OnComplete([self] {
    SettlementPanel* p = self.Get();
    if (!p || !p->newRecordMark) return;
    engine::Transform* mark = p->newRecordMark->transform();
    mark->SetLocalScale({0.0f, 0.0f, 0.0f});
    p->_markSeq = engine::Tweens::Sequence();
    p->_markSeq->Append(engine::TweenScale(mark, 1.0f, 0.2f));
  });
}

void SettlementPanel::ShowContents() {
  // Stands in when there is no settlement manager, so the code below can read the fields without
  // testing the pointer each time.
  static const SettleDisplayData kEmpty;
  const SettleDisplayData& data = _displayData ? *_displayData : kEmpty;
  for (int32_t lv = 0; lv < StarLevels; ++lv) {
    SettlementAverageItem* const* item = _averageItemDic.Find(lv);
    if (!item || !*item) continue;
    // A level missing from the dictionary differs from one that earned zero: the first shows the
    // empty text, the second an amount of 0.
    const BigNum* amount = data.AverageInfoDic.Find(lv);
    (*item)->SetData(amount != nullptr, amount ? *amount : BigNum(0));
  }
  if (engine::Text* t = totalRevenueText.Get()) t->SetText(BigNum(data.TotalEarning).ToString());
  if (engine::GameObject* mark = newRecordMark.Get()) {
    // Scaled to zero here as well, because the mark would otherwise be visible at full size until
    // the entrance completes.
    mark->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    mark->SetActive(data.IsNewRecord);
  }
  // Nobody aboard at arrival: no best passenger to show.
  const VisitorConfig* best = data.BestVisitorConfig;
  if (engine::GameObject* block = bestVisitorCon.Get()) block->SetActive(best != nullptr);
  if (!best) return;
  if (engine::Image* head = bestVisitorHead.Get())
    if (auto* assets = Service<AssetsManager>(ThisScope)) head->SetSprite(assets->GetVisitorPopHeadSprite(best->RoleType));
  if (engine::Text* name = bestVisitorNameText.Get())
    name->SetText(HudText::Get(best->Name));
  if (engine::RectTransform* stars = bestVisitorStarCon.Get()) {
    const int32_t n = stars->childCount();
    // Lights the last BestVisitorLv children. With five stars and level 3, n - i runs 5, 4, 3, 2,
    // 1, so children 2, 3 and 4 are on; level 0 lights none.
    for (int32_t i = 0; i < n; ++i) stars->GetChild(i)->gameObject()->SetActive(data.BestVisitorLv >= n - i);
  }
  if (engine::Text* t = bestRevenueText.Get()) t->SetText(data.BestVisitorEarning.ToString());
}

void SettlementPanel::OnHelperBtnClick() {
  if (PopUpDetailView* view = popUpDetailView.Get())
    view->Show(HelperTextMaxWidth, HelperTextMaxHeight,
               HudText::Get("Settlement_des_high"));
}

void SettlementPanel::OnConfirmBtnClick() {
  Vosk::ILifeScope* scope = ThisScope;
  // What the rest needs of the panel is read before it is hidden and destroyed.
  const int32_t total = _displayData ? _displayData->TotalEarning : 0;
  const engine::Vector3 from = confirmBtn ? confirmBtn->transform()->position() : engine::Vector3{};
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  auto* assets = Service<AssetsManager>(scope);
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* tutorial = ITutorialGuide::In(scope);
  // Read before SetPort is called below, so whatever that call changes in the tutorial does not
  // alter the two checks that use this value.
  const bool tutorialRuns = ITutorialGuide::Runs(tutorial);
  // The grade falls back to 0 and the diamonds to 0 when the save is missing; CanDouble then
  // refuses, as the cost is at least 1.
  const int32_t grade = assets && save ? assets->GetMaroviaLvGradeReward(save->GetLv()) : 0;
  const int32_t diamonds = save ? save->GetDiamond() : 0;
  if (CanDouble(total, grade, diamonds)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->Type = mc::GetRewardPanelType::Settlement;
    info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, total));
    info->CanWatchAD = false;
    // The pass card panel waits until the reward pop-up completes; on the other path it is shown
    // directly.
    info->OnComplete = [] { PassCardManager::I().ShowPassCardPanel(); };
    if (auto* reward = Service<GetRewardUIExecutor>(scope)) reward->Show(sys::MakeArgs(info));
  } else {
    if (tutorial) tutorial->SetPort();
    auto* main = Service<MainUIExecutor>(scope);
    auto* coinAnim = Service<CoinAnimUIExecutor>(scope);
    // Asks the main panel for the target icon and sends the goods there from the button's old
    // position. It captures locals by reference, which holds because it is called only within this
    // function.
    auto fly = [&](MainPanelQuery target, mc::GoodsType goods) {
      if (!main || !coinAnim) return;
      std::any icon = SendReturn(main, target);
      coinAnim->Show({std::any(from), icon, sys::Box(goods)});
    };
    fly(MainPanelQuery::GetCoinIcon, mc::GoodsType::coin);
    if (!tutorialRuns) PassCardManager::I().ShowPassCardPanel();
    GiftManager& gifts = GiftManager::I();
    // Despite its name, isFirstShow set to true means the first showing has been used up. It is
    // saved before the pop-up opens, and also when a running tutorial keeps the pop-up back.
    if (gifts.IsShowSavingBtn() && !gifts.giftSaveData->isFirstShow) {
      gifts.giftSaveData->isFirstShow = true;
      gifts.SaveSavingGiftData();
      if (!tutorialRuns)
        if (auto* piggy = Service<SavingGiftExecutor>(scope)) piggy->Show();
    }
    if (gifts.SavingGiftDiamond > 0) {
      gifts.SaveStartSavingGiftData();
      fly(MainPanelQuery::GetSavingDiamondBtn, mc::GoodsType::diamond);
    }
  }
  GiveJigsawReward(scope);
}

// Static because the panel may already be destroyed when it runs; everything comes from the scope.
// It does nothing unless the jigsaw activity is among the current ones and its save data exists.
void SettlementPanel::GiveJigsawReward(Vosk::ILifeScope* scope) {
  auto* carousel = Service<ActivityCarouselManager>(scope);
  auto* save = Service<MaroviaSaveModel>(scope);
  auto* assets = Service<AssetsManager>(scope);
  if (!carousel || !save || !assets || !save->JigsawPuzzleSaveData) return;
  const auto& open = carousel->CurActivityIds();
  if (std::find(open.begin(), open.end(), mc::ActivityId::JigsawPuzzle) == open.end()) return;
  JigsawPuzzleSaveData& jigsaw = *save->JigsawPuzzleSaveData;
  const auto& table = assets->Activities().JigsawPuzzleEventConfigDic;
  // The row looked up is the one before TakeId, and its port must match the voyage's start port
  // for the reward to show.
  const int32_t b = jigsaw.TakeId - 1;
  const auto* row = table.Find(b);
  const PortType startPort = save->SailingSaveData ? save->SailingSaveData->StartPort : PortType::None;
  if (row && *row && (*row)->PortId == startPort && !jigsaw.isGetLastReward)
    if (auto* reward = Service<JigsawPuzzleRewardExecutor>(scope)) reward->Show(sys::MakeArgs(b));
  // Set after the check above, so the last row can still be shown in this call. With 8 rows and
  // TakeId 9, key 8 is looked up first, then 8 < 9 sets the flag and later calls show nothing.
  if (static_cast<int64_t>(table.Count()) < jigsaw.TakeId) {
    jigsaw.isGetLastReward = true;
    save->SaveJigsawPuzzleSaveData();
  }
}

// The handles are not cleared, so hide, destroy and the destructor may each call Kill on the same
// sequence.
void SettlementPanel::KillEnter() {
  if (_enterSeq) _enterSeq->Kill();
  if (_markSeq) _markSeq->Kill();
}

void SettlementPanel::OnHide() {
  CommonPopUpPanel::OnHide();
  KillEnter();
  // Must pass the same name as the pause in Show, since the request is made under the object's
  // name.
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, gameObject()->name(), false);
}

void SettlementPanel::OnDestroy() {
  KillEnter();
  CommonPopUpPanel::OnDestroy();
}

ENGINE_TEMPLATE_COMPONENT(SettlementPanel, "SettlementPanel");

SettlementUIExecutor::SettlementUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
SettlementUIExecutor::~SettlementUIExecutor() = default;
const sys::TypeInfo& SettlementUIExecutor::PanelType() const { return sys::TypeOf<SettlementPanel>(); }

}  // namespace Marovia
