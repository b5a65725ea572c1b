/*
 * Draws the progress bar of one collection page and pays out its waiting milestone chests
 * together. Init clones a hidden template into chests; later refreshes fetch the page's data again
 * and redraw those same chests, matched by milestone id. The data kept from the last refresh also
 * sets the state of the take-all button, and a tap goes by that state. Taking all marks and pays
 * the waiting chests, opens one combined reward window, tells the book panel and redraws the bar.
 */
#include "progression/collection/IllustratedProgressBar.h"

#include <algorithm>
#include <cmath>

#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/IllustratedProgressBarBtn.h"
#include "progression/collection/ProgressBarData.h"
#include "progression/collection/RoleUiText.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

IllustratedProgressBar::~IllustratedProgressBar() = default;

ENGINE_COMPONENT_FIELDS(IllustratedProgressBar, "IllustratedProgressBar", [](engine::FieldList<IllustratedProgressBar>& f) {
  f.Link("progressBg", &IllustratedProgressBar::progressBg);
  f.Link("progressBarImage", &IllustratedProgressBar::progressBarImage);
  f.Link("tmpCurValue", &IllustratedProgressBar::tmpCurValue);
  f.Link("textTotalValue", &IllustratedProgressBar::textTotalValue);
  f.Link("barBtnObj", &IllustratedProgressBar::barBtnObj);
  f.Link("getAllGiftBtn", &IllustratedProgressBar::getAllGiftBtn);
  f.Link("textGetAllGiftBtn", &IllustratedProgressBar::textGetAllGiftBtn);
  f.Link("GetAllGiftBtnRedPoint", &IllustratedProgressBar::GetAllGiftBtnRedPoint);
});

// Progress outside 0..1 is clamped so the fill can't leave the bar: 0.5 gives 503.5 and 1.2 gives
// the full 1007.
float IllustratedProgressBar::FillWidth(float progressPercent) {
  return std::clamp(progressPercent, 0.0f, 1.0f) * DefaultBarWidth;
}

// The first waiting chest settles the result as Enable. Otherwise the taken chests are compared
// with the whole list: two taken and one not yet reached is 2 of 3, so Disable. An empty list
// compares 0 with 0 and gives AlreadyGetAll. A null entry is skipped but still counts in the size,
// which rules AlreadyGetAll out.
IllustratedProgressBar::GetAllGiftBtnState IllustratedProgressBar::StateOf(const ProgressBarData& data) {
  size_t taken = 0;
  for (const auto& gift : data.progressBarGifts) {
    if (!gift || !gift->isCanPickedUp) continue;
    if (!gift->isPickUped) return GetAllGiftBtnState::Enable;
    ++taken;
  }
  return taken == data.progressBarGifts.size() ? GetAllGiftBtnState::AlreadyGetAll : GetAllGiftBtnState::Disable;
}

// The kind is stored first because the refresh looks up its data by it. Nothing here empties the
// chest dictionary, so a second call would still hold the earlier chests.
void IllustratedProgressBar::Init(IllustratedType illustratedType) {
  curShowType = illustratedType;
  if (barBtnObj) barBtnObj->gameObject()->SetActive(false);
  RefreshMineUi(true);
}

// With isInit the chests are created, without it the existing ones are redrawn. When no data comes
// back the old drawing stays, but _progressBarData is then null and a tap on take-all does
// nothing.
void IllustratedProgressBar::RefreshMineUi(bool isInit) {
  auto* book = Service<CollectIllustratedManager>(ThisScope());
  if (!book) return;
  _progressBarData = book->GetRefreshProgressBarDataByType(curShowType);
  if (!_progressBarData) return;
  const ProgressBarData& data = *_progressBarData;
  if (engine::RectTransform* fill = progressBarImage.Get())
    Utils::SetWidthWithCurrentAnchors(fill, FillWidth(data.progressPercent));
  SetText(tmpCurValue, std::to_string(data.curReachedNum));
  SetText(textTotalValue, sys::FormatArgs("{0}", sys::MakeArgs(data.totalValue)));
  if (isInit && barBtnObj && progressBg) {
    for (size_t i = 0; i < data.progressBarGifts.size(); ++i) {
      const auto& gift = data.progressBarGifts[i];
      if (!gift) continue;
      engine::GameObject* go = engine::Instantiate(barBtnObj->gameObject(), progressBg.Get());
      go->SetActive(true);
      auto* chest = go->GetComponent<IllustratedProgressBarBtn>();
      if (!chest) continue;
      // The scope and Init come before the first refresh, which finds services through the scope
      // and picks size and picture by whether the chest is last. Last means last in the list, not
      // farthest along the bar.
      chest->SetLifeScope(ThisScope());
      chest->Init(i + 1 == data.progressBarGifts.size());
      chest->RefreshProgressBtn(curShowType, gift, data.curReachedNum);
      if (!IllustratedProgressBarBtnDic.TryAdd(gift->progressId, engine::Ref<IllustratedProgressBarBtn>(chest))) {
        // The table repeats a milestone id: the first chest stays the one that is redrawn.
        engine::Debug::LogWarning("[Book] repeated milestone id " + std::to_string(gift->progressId));
        engine::Destroy(go);
      }
    }
  } else if (!isInit) {
    // Gifts are matched again by id because the fetch may have returned new objects. A chest whose
    // id is no longer listed keeps its old drawing.
    for (const auto& ref : IllustratedProgressBarBtnDic.Values()) {
      IllustratedProgressBarBtn* chest = ref.Get();
      if (!chest || !chest->Gift()) continue;
      for (const auto& gift : data.progressBarGifts) {
        if (gift && gift->progressId == chest->Gift()->progressId) {
          chest->RefreshProgressBtn(curShowType, gift, data.curReachedNum);
          break;
        }
      }
    }
  }
  RefreshGetAllGiftBtn();
  engine::Ref<IllustratedProgressBar> self(this);
  Utils::OnClick(getAllGiftBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnClickGetAllGifBtn();
  });
}

ProgressBarGift* IllustratedProgressBar::GetProgressBtnDataById(int32_t tempProgressId) const {
  return _progressBarData ? _progressBarData->GetBarGiftItemDataById(tempProgressId) : nullptr;
}

// Disable and Enable share a label and differ in picture and red mark; AlreadyGetAll changes both
// picture and label. Without data the button shows AlreadyGetAll.
void IllustratedProgressBar::RefreshGetAllGiftBtn() {
  giftBtnCurState = _progressBarData ? StateOf(*_progressBarData) : GetAllGiftBtnState::AlreadyGetAll;
  const char* picture = GetGiftDisable;
  const char* label = "Main_des_getall";
  if (giftBtnCurState == GetAllGiftBtnState::Enable) picture = GetGiftEnable;
  if (giftBtnCurState == GetAllGiftBtnState::AlreadyGetAll) {
    picture = AlreadyGetAll;
    label = "Portrait_button_completed";
  }
  auto* assets = Service<AssetsManager>(ThisScope());
  if (engine::Button* b = getAllGiftBtn.Get(); b && assets) {
    if (auto* img = b->GetComponent<engine::Image>()) img->SetSprite(assets->GetCommonSprite(picture));
  }
  SetText(textGetAllGiftBtn, RoleUiText::Localised(label));
  SetActive(GetAllGiftBtnRedPoint, giftBtnCurState == GetAllGiftBtnState::Enable);
}

void IllustratedProgressBar::OnClickGetAllGifBtn() {
  if (giftBtnCurState != GetAllGiftBtnState::Enable || !_progressBarData) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* book = Service<CollectIllustratedManager>(scope);
  auto* save = Service<MaroviaSaveModel>(scope);
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  // Adds amounts up by type, so chests with 50 and 30 diamonds become a single entry of 80 in the
  // window.
  const auto merge = [&rewards](mc::GoodsType type, int32_t value) {
    for (auto& r : rewards) {
      if (r->Type == type) {
        r->SetValue(r->Value() + value);
        return;
      }
    }
    rewards.push_back(std::make_shared<RewardInfo>(type, value));
  };
  for (const auto& gift : _progressBarData->progressBarGifts) {
    if (!gift || !gift->isCanPickedUp || gift->isPickUped) continue;
    // A chest is marked as taken before its contents are credited. A reward of zero is neither
    // credited nor listed.
    if (book) book->SetIsPickUpedTrueById(gift->progressId, curShowType, nullptr);
    if (gift->DiamondReward > 0) {
      if (save) save->AddDiamond(gift->DiamondReward, mc::AddPropertyType::Collection, false, "");
      merge(mc::GoodsType::diamond, gift->DiamondReward);
    }
    if (gift->CoinReward > 0) {
      if (save) save->AddCoin(gift->CoinReward, mc::AddPropertyType::Collection, false, "");
      merge(mc::GoodsType::coin, gift->CoinReward);
    }
  }
  if (auto* popUp = Service<GetRewardUIExecutor>(scope)) {
    auto info = std::make_shared<GetRewardInfo>();
    info->RewardInfos = rewards;
    popUp->Show(sys::MakeArgs(info));
  }
  Vosk::Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::ReceiveAward, curShowType);
  // The panel drops the message while it is closed, so the bar also refreshes itself directly.
  RefreshMineUi(false);
}

// Chests are compared by milestone id, not by pointer, so the spared one is recognised even if its
// data object was replaced. Null spares none.
void IllustratedProgressBar::CloseOtherBtnTips(const ProgressBarGift* progressBarGift) {
  for (const auto& ref : IllustratedProgressBarBtnDic.Values()) {
    IllustratedProgressBarBtn* chest = ref.Get();
    if (!chest) continue;
    if (progressBarGift && chest->Gift() && chest->Gift()->progressId == progressBarGift->progressId) continue;
    chest->CloseBubbleTips();
  }
}

}  // namespace Marovia
