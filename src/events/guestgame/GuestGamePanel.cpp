/*
 * Runs a guest mini-game from opening to payment. Show sets the manager to the event type, pauses
 * the camera and the game, and builds the game view and its order card from the manager's
 * templates. The running game reports back through Invoke, which updates the card, moves the hand
 * hint or starts the delayed payment. Every way of closing goes through ClosePanel, whose
 * animation ends in HidePanel, while OnHide lifts the pauses and releases the manager's assets.
 * Delayed callbacks hold a Ref to the panel and check it before use.
 */
#include "events/guestgame/GuestGamePanel.h"

#include <memory>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/guestgame/ConnectTheWiresGame.h"
#include "events/guestgame/GuestGameManager.h"
#include "events/guestgame/IceCreamGame.h"
#include "events/guestgame/SushiGame.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "ui/UiShown.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

using Vosk::Service;
namespace mc = MaroviaCommon;

// ---- the order card holder ----

GuestGameTargetView::~GuestGameTargetView() = default;
std::type_index GuestGameTargetView::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(GuestGameTargetView, "GuestGameTargetView", [](engine::FieldList<GuestGameTargetView>& f) {
  f.Link("guestGameName", &GuestGameTargetView::guestGameName);
  f.Link("targetContent", &GuestGameTargetView::targetContent);
  f.Link("accomplishIcon", &GuestGameTargetView::accomplishIcon);
});

// The types listed here must match those the manager names a view for, because Init throws for a
// type without a card.
std::string GuestGameTargetView::TargetPrefabName(SailingEventType type) {
  switch (type) {
    case SailingEventType::JieDianXian: return "ConnectTheWiresTarget";
    case SailingEventType::ShouSi: return "SushiPlateTarget";
    case SailingEventType::BingQiLin: return "IceCreamTarget";
    default: return {};
  }
}

std::string GuestGameTargetView::TitleKey(SailingEventType type) {
  switch (type) {
    case SailingEventType::JieDianXian: return "VisitorName_2015";
    case SailingEventType::ShouSi: return "VisitorName_2016";
    case SailingEventType::BingQiLin: return "VisitorName_2017";
    default: return {};
  }
}

void GuestGameTargetView::Init(SailingEventType type) {
  _eventType = type;
  const std::string name = TargetPrefabName(type);
  // The check comes before any load, so an unsupported type throws without leaving a template
  // held.
  if (name.empty()) throw std::invalid_argument("no guest game for event type " + sys::EnumToString(type));
  auto* manager = Service<GuestGameManager>(ThisScope());
  engine::Template* prefab = manager ? manager->GetGuestGameViewPrefab(name) : nullptr;
  if (prefab && targetContent) {
    engine::GameObject* card = engine::Instantiate(prefab, targetContent.Get());
    card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    card->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    card->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    card->SetActive(true);
    _targetObj = engine::Ref<engine::GameObject>(card);
    if (type == SailingEventType::ShouSi) {
      if (auto* sushi = card->GetComponent<SushiPlateTarget>()) sushi->RefreshTarget();
    } else if (type == SailingEventType::BingQiLin) {
      if (auto* cream = card->GetComponent<IceCreamTarget>()) cream->RefreshTarget();
    }
  }
  const std::string key = TitleKey(type);
  // A key without a translation is shown as it is, for example "VisitorName_2016".
  SetText(guestGameName.Get(), StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key));
}

void GuestGameTargetView::Refresh(const sys::Args& args) {
  // Only the wires card follows progress during play. The empty check comes before ArgAt reads the
  // count from the first argument.
  if (_eventType != SailingEventType::JieDianXian || args.empty()) return;
  engine::GameObject* card = _targetObj.Get();
  if (auto* wires = card ? card->GetComponent<ConnectTheWiresTarget>() : nullptr) wires->Refresh(sys::ArgAt<int32_t>(args, 0));
}

void GuestGameTargetView::SetAccomplish(bool accomplished) { SetActive(accomplishIcon, accomplished); }

// ---- the panel ----

GuestGamePanel::~GuestGamePanel() {
  // Stops a payment still waiting when the panel is destroyed.
  if (getSeq) getSeq->Kill();
}

ENGINE_COMPONENT_FIELDS(GuestGamePanel, "GuestGamePanel", [](engine::FieldList<GuestGamePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("CloseBtn", &GuestGamePanel::CloseBtn);
  f.Link("GameContent", &GuestGamePanel::GameContent);
  f.Link("IceCreamHandTip", &GuestGamePanel::IceCreamHandTip);
  f.Link("targetView", &GuestGamePanel::targetView);
  f.Link("handCtrl", &GuestGamePanel::handCtrl);
  f.Link("VisitorHead", &GuestGamePanel::VisitorHead);
});

// Pause and resume must use the same id, so the object's name must not change while the panel is
// shown.
std::string GuestGamePanel::LockId() const { return gameObject()->name(); }

// Both OnCloseClick and EscapeClose ask this first, so neither can cut off a payment that
// GetReward has already scheduled.
bool GuestGamePanel::IsFinishing() const { return getSeq && getSeq->IsActive(); }

void GuestGamePanel::OnStart() {
  engine::Ref<GuestGamePanel> self(this);
  Utils::OnClick(CloseBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnCloseClick();
  });
}

void GuestGamePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  eventType = sys::ArgAt<SailingEventType>(args, 0);
  // The visitor is optional. Without one the reference is empty and the head image is left
  // unchanged.
  _visitor = args.size() > 1 ? sys::ArgAt<engine::Ref<Visitor>>(args, 1) : engine::Ref<Visitor>();
  auto* manager = Service<GuestGameManager>(ThisScope);
  auto* assets = Service<AssetsManager>(ThisScope);
  // This must run before BuildGameView, which gets its template through the view name set here.
  if (manager) manager->SetGuestGameType(eventType);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  // The flag keeps Pause and Resume paired, so a second Show without a hide between them does not
  // pause the game twice under this id.
  if (!paused_) {
    MaroviaManager::I().Pause(LockId());
    paused_ = true;
  }
  // The hint stays hidden during the opening animation; the callback below turns it on afterwards,
  // and only for the ice-cream game.
  SetActive(IceCreamHandTip, false);
  BuildGameView();
  if (TutorialHandCtrl* hand = handCtrl.Get()) hand->Stop();
  Visitor* visitor = _visitor.Get();
  if (engine::Image* head = VisitorHead.Get(); head && assets && visitor && visitor->Info)
    head->SetSprite(assets->GetVisitorPopHeadSprite(visitor->Info->RoleType));
  engine::Ref<GuestGamePanel> self(this);
  ShowAnim(
      true,
      [self] {
        GuestGamePanel* p = self.Get();
        if (p && p->eventType == SailingEventType::BingQiLin) SetActive(p->IceCreamHandTip, true);
      },
      true);
}

void GuestGamePanel::BuildGameView() {
  auto* manager = Service<GuestGameManager>(ThisScope);
  engine::Template* prefab = manager ? manager->GetGuestGameViewPrefab() : nullptr;
  // Without a template the pop-up opens with no game. The return also skips the card's Init, which
  // would throw for a type that has no game.
  if (!prefab || !GameContent) return;
  engine::GameObject* view = engine::Instantiate(prefab, GameContent.Get());
  view->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  view->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  view->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  view->SetActive(true);
  _gameView = engine::Ref<engine::GameObject>(view);
  if (GuestGameTargetView* card = targetView.Get()) card->Init(eventType);
  switch (eventType) {
    case SailingEventType::BingQiLin:
      if (auto* game = view->GetComponent<GameIceCreamView>()) {
        // The ice-cream game gets the canvas of the panel's own layer, or of the center layer if
        // there is no executor. It stays null when there is no UI system or the layer has no
        // entry.
        engine::Canvas* canvas = nullptr;
        if (uiSystem) {
          const auto& canvases = uiSystem->CanvasLayerPair();
          const auto it = canvases.find(Executor ? Executor->UILayer() : Vosk::EUILayer::center);
          if (it != canvases.end()) canvas = it->second.Get();
        }
        game->Init(canvas);
      }
      break;
    case SailingEventType::ShouSi:
      if (auto* game = view->GetComponent<GameSushiView>()) game->Init();
      break;
    case SailingEventType::JieDianXian:
      if (auto* game = view->GetComponent<ConnectTheWiresView>()) game->Init();
      break;
    default: break;
  }
}

void GuestGamePanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case GameAccomplishReward: GetReward(sys::ArgAt<bool>(args, 0)); break;
    case RefreshTargetView:
      if (GuestGameTargetView* card = targetView.Get()) card->Refresh(args);
      break;
    case ShowHandTip: ShowHand(sys::ArgAt<engine::RectTransform*>(args, 0), sys::ArgAt<bool>(args, 1)); break;
    // This message only hides the hint, since the callback in Show is what turns it on.
    case ShowIceCreamHandTip: SetActive(IceCreamHandTip, false); break;
    default: break;
  }
}

void GuestGamePanel::ShowHand(engine::RectTransform* target, bool play) {
  TutorialHandCtrl* hand = handCtrl.Get();
  if (!hand) return;
  // Stopping works in every game and needs no target, while starting is limited to the sushi game
  // and requires one.
  if (!play) {
    hand->Stop();
    return;
  }
  if (eventType == SailingEventType::ShouSi && target) hand->Play(target, 60.0f, 170.0f, -120.0f);
}

// The flag only decides whether the tick is shown; the payment is scheduled for either value.
void GuestGamePanel::GetReward(bool isAccomplish) {
  if (GuestGameTargetView* card = targetView.Get()) card->SetAccomplish(isAccomplish);
  // A repeated report replaces the waiting sequence instead of adding a second one. Reports at 0
  // and 0.4 seconds lead to one payment, at 1.4 seconds.
  if (getSeq) getSeq->Kill();
  engine::Ref<GuestGamePanel> self(this);
  getSeq = engine::Tweens::Sequence();
  getSeq->AppendInterval(RewardDelay);
  getSeq->AppendCallback([self] {
    if (auto* p = self.Get()) p->PayRewards();
  });
}

void GuestGamePanel::PayRewards() {
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  auto* events = Service<EventManager>(ThisScope);
  const EventControlDetail* row = assets ? assets->GetEventControlDetail(eventType) : nullptr;
  // Amounts go into the save first and are then listed here, so the pop-up shows what has already
  // been added.
  auto info = std::make_shared<GetRewardInfo>();
  // If the row, the save or the event service is absent, nothing is paid, yet the steps below
  // still run: the reward pop-up gets an empty list and the panel closes.
  if (row && save && events) {
    if (!row->CoinReward.empty()) {
      const int32_t coins = events->GetEventCoinReward(row, 1.0f);
      save->AddCoin(coins, mc::AddPropertyType::Seek, false, "");
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::coin, coins));
    }
    if (!row->CertificateReward.empty()) {
      const int32_t certificates = events->GetCertificateReward(row);
      save->AddEmployeeCertificate(certificates, mc::AddPropertyType::Seek, "");
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::EmployeeCertificate, certificates));
    }
    if (!row->InvestReward.empty()) {
      // Only the first entry counts, and the conversion drops any fraction, so 2.9 would pay 2.
      // The empty check above protects the index.
      const int32_t invest = static_cast<int32_t>(row->InvestReward[0]);
      save->AddInvest(invest, mc::AddPropertyType::Seek, "");
      info->RewardInfos.push_back(std::make_shared<RewardInfo>(mc::GoodsType::Invest, invest));
    }
  }
  if (auto* reward = Service<GetRewardUIExecutor>(ThisScope)) reward->Show(sys::MakeArgs(info));
  if (events) {
    // The type is recorded only on this path; leaving by the close button or the back key does not
    // record it here.
    events->AddSailingEvent(eventType);
    events->CloseTreasureEvent();
  }
  ClosePanel();
}

void GuestGamePanel::OnCloseClick() {
  if (IsFinishing()) return;
  if (auto* events = Service<EventManager>(ThisScope)) events->CloseTreasureEvent();
  ClosePanel();
}

void GuestGamePanel::EscapeClose() {
  if (IsFinishing()) return;
  ClosePanel();
}

void GuestGamePanel::ClosePanel() {
  engine::Ref<GuestGamePanel> self(this);
  // The panel is hidden from the animation's callback, so it stays up until the closing animation
  // is over. The executor and UI system are checked then, not when the close begins.
  ShowAnim(false, [self] {
    GuestGamePanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

// Undoes what Show set up, under the same lock id. It runs on the hide itself, so the pauses are
// lifted whichever way the panel was closed.
void GuestGamePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(false, LockId(), false);
  if (paused_) {
    MaroviaManager::I().Resume(LockId());
    paused_ = false;
  }
  // Gives back the atlas and templates, so the next opening loads those of its own game.
  if (auto* manager = Service<GuestGameManager>(ThisScope)) manager->GuestGameDispose();
  // A payment still waiting is cancelled once the panel is hidden.
  if (getSeq) getSeq->Kill();
}

}  // namespace Marovia
