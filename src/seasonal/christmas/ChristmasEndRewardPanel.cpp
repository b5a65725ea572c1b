#include "seasonal/christmas/ChristmasEndRewardPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"

namespace Marovia {

namespace {

const char* EndRewardIcon(mc::GoodsType type) {
  switch (type) {
    case mc::GoodsType::coin: return "img_get_resource_coin_1";
    case mc::GoodsType::diamond: return "img_get_resource_diamond_1";
    case mc::GoodsType::Oil: return "img_get_resource_gas_1";
    case mc::GoodsType::EmployeeCertificate: return "img_certificate_more";
    default: return nullptr;
  }
}

}  // namespace

ChristmasEndRewardPanel::~ChristmasEndRewardPanel() {
  if (_seq) _seq->Kill();
}

void ChristmasEndRewardPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("winItemRect", winItemRect);
  f.Reference("loseItem", loseItem);
  f.Reference("winDiamondIcon", winDiamondIcon);
  f.Reference("loseIcon", loseIcon);
  f.Reference("titleText", titleText);
  f.Reference("descrText", descrText);
  f.Reference("winRewardNumText", winRewardNumText);
  f.Reference("loseNumText", loseNumText);
  f.Reference("receiveBtn", receiveBtn);
}

void ChristmasEndRewardPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<ChristmasEndRewardPanel> self(this);
  Utils::OnClick(receiveBtn ? receiveBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (ChristmasEndRewardPanel* p = self.Get()) p->OnReceive();
  });
}

void ChristmasEndRewardPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _closing = false;
  _isWin = !args.empty() && sys::ArgAt<bool>(args, 0);
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  auto* assets = Vosk::Service<AssetsManager>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  if (winItemRect) winItemRect->gameObject()->SetActive(_isWin);
  if (loseItem) loseItem->gameObject()->SetActive(!_isWin);
  if (titleText) titleText->SetText(HudText::Get(_isWin ? "Christmas_title_win" : "Christmas_title_lose"));
  if (descrText) descrText->SetText(HudText::Get(_isWin ? "Christmas_des_winencourage" : "Christmas_des_loseencourage"));
  if (config) {
    if (winRewardNumText) winRewardNumText->SetText(std::to_string(config->WinNumber));
    if (loseNumText) loseNumText->SetText("+" + std::to_string(config->LoseNumber));
    if (const char* icon = EndRewardIcon(config->LoseType); icon && assets && loseIcon)
      if (auto sprite = assets->GetCommonSprite(icon)) loseIcon->SetSprite(sprite);
  }
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  _paused = true;
  // The item grows in, then the receive button; the button waits for the end.
  isTweenEnd = false;
  engine::Ref<ChristmasEndRewardPanel> self(this);
  _seq = engine::Tweens::Sequence();
  _seq->AppendInterval(AnimBgDua);
  engine::Transform* item = _isWin ? (winItemRect ? winItemRect.Get() : nullptr) : (loseItem ? loseItem.Get() : nullptr);
  if (item) {
    item->SetLocalScale({0.0f, 0.0f, 1.0f});
    _seq->Append(engine::TweenScale(item, 1.0f, 0.35f));
  }
  if (receiveBtn) {
    receiveBtn->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
    _seq->Append(engine::TweenScale(receiveBtn->transform(), 1.0f, 0.35f));
  }
  _seq->AppendCallback([self] {
    if (ChristmasEndRewardPanel* p = self.Get()) p->isTweenEnd = true;
  });
}

void ChristmasEndRewardPanel::OnReceive() {
  if (_closing) return;
  auto* contest = Vosk::Service<ChristmasActivityManager>(ThisScope, true);
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope, true);
  const ChristmasLeaderboardConfig* config = contest ? contest->Config() : nullptr;
  if (!contest || !config) return;
  const mc::GoodsType type = _isWin ? config->WinType : config->LoseType;
  const int32_t amount = _isWin ? config->WinNumber : config->LoseNumber;
  auto* hud = Vosk::Service<MainUIExecutor>(ThisScope, true);
  std::any target;
  switch (type) {
    case mc::GoodsType::coin:
      if (save) save->AddCoin(amount, mc::AddPropertyType::None, true, std::string());
      if (hud) target = Vosk::SendReturn(hud, MainPanelQuery::GetCoinIcon);
      break;
    case mc::GoodsType::diamond:
      if (save) save->AddDiamond(amount, mc::AddPropertyType::campreward, true, std::string());
      if (hud) target = Vosk::SendReturn(hud, MainPanelQuery::GetDiamondIcon);
      break;
    case mc::GoodsType::Oil:
      if (save) save->AddOil(amount, mc::AddPropertyType::None, true, std::string(), false);
      break;
    case mc::GoodsType::EmployeeCertificate:
      if (save) save->AddEmployeeCertificate(amount, mc::AddPropertyType::None, std::string());
      break;
    default: break;
  }
  Vosk::ILifeScope* scope = ThisScope;
  contest->ClearCurRoundData();
  engine::Transform* from = _isWin ? (winDiamondIcon ? winDiamondIcon->transform() : nullptr)
                                   : (loseItem ? loseItem.Get() : nullptr);
  const engine::Ref<engine::Transform>* to = std::any_cast<engine::Ref<engine::Transform>>(&target);
  if (to && *to && from && !(from->position() == engine::Vector3{}))
    if (auto* fly = Vosk::Service<CoinAnimUIExecutor>(scope, true)) fly->Show(sys::MakeArgs(from->position(), *to, type));
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void ChristmasEndRewardPanel::OnHide() {
  if (_seq) _seq->Kill();
  _seq.reset();
  if (_paused) {
    PopupCamera::Pause(ThisScope, false, PanelName);
    PopupCamera::ResumeGame(PanelName);
    _paused = false;
  }
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(ChristmasEndRewardPanel, "ChristmasEndRewardPanel");

}  // namespace Marovia
