/*
 * Prepares, opens and closes the hull level-up panel. UpdatePanel loads the preview atlas and
 * wires the tap button; Show then reads the level, picks its stage, places the stars and starts
 * the first tween, which hands over to ProgressAnim. The level and the stage bounds are set in
 * Show and read by the later animation steps. canClose stays false until the continue text has
 * faded in, and OnClose obeys it. OnHide gives back the pause, the tweens and the atlas, then lets
 * the pop-up queue and the tutorials continue.
 */
#include "ui/ports/ShipBodyLevelUpPanel.h"
#include "framework/scope/Send.h"
#include "runtime/core/BoxRead.h"
#include "ui/ports/ShipBodyLevelUpPanelParts.h"

#include <algorithm>

#include "ui/hud/MainPanelMsg.h"
#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/tween/ShakeTool.h"
#include "common/utils/Utils.h"
#include "common/widgets/UIColorFactor.h"
#include "data/assets/AssetLoadHelpers.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/ship/MaroviaShipCtrl.h"
#include "game/skin/MaroviaSkin.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/ports/LevelUpPopupExecutors.h"
#include "voyage/ShipAndWharfManager.h"
#include "framework/res/LoadHandle.h"
#include "engine/math/Rect.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "runtime/core/TypeName.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

ShipBodyLevelUpPanel::ShipBodyLevelUpPanel() = default;
ShipBodyLevelUpPanel::~ShipBodyLevelUpPanel() = default;

// Each string is a key of its own beside the member pointer, so renaming a member does not rename
// the key that outside data may use.
ENGINE_COMPONENT_FIELDS(ShipBodyLevelUpPanel, "ShipBodyLevelUpPanel", [](engine::FieldList<ShipBodyLevelUpPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("blueStarObj", &ShipBodyLevelUpPanel::blueStarObj);
  f.Link("yellowStarObj", &ShipBodyLevelUpPanel::yellowStarObj);
  f.Link("progressBar", &ShipBodyLevelUpPanel::progressBar);
  f.Link("starCon", &ShipBodyLevelUpPanel::starCon);
  f.Link("textEffectLight", &ShipBodyLevelUpPanel::textEffectLight);
  f.Link("yellowIcon", &ShipBodyLevelUpPanel::yellowIcon);
  f.Link("blueIcon", &ShipBodyLevelUpPanel::blueIcon);
  f.Link("bodyRT", &ShipBodyLevelUpPanel::bodyRT);
  f.Link("bodyAfterConRT", &ShipBodyLevelUpPanel::bodyAfterConRT);
  f.Link("bgBtn", &ShipBodyLevelUpPanel::bgBtn);
  f.Link("lvText", &ShipBodyLevelUpPanel::lvText);
  f.Link("continueText", &ShipBodyLevelUpPanel::continueText);
  f.Link("yellowCircle", &ShipBodyLevelUpPanel::yellowCircle);
  f.Link("bottomCanvasGroup", &ShipBodyLevelUpPanel::bottomCanvasGroup);
  f.Link("bodyImg", &ShipBodyLevelUpPanel::bodyImg);
  f.Link("bodyAfterEffectImg", &ShipBodyLevelUpPanel::bodyAfterEffectImg);
  f.Link("bodyAfterShinyImg", &ShipBodyLevelUpPanel::bodyAfterShinyImg);
  f.Link("bodyEffect", &ShipBodyLevelUpPanel::bodyEffect);
  f.Link("starSk", &ShipBodyLevelUpPanel::starSk);
});

// PlaceStars fills the table, so a lookup before it has run gives -1. Callers that set the bar's
// width in Show raise the result to ProgressBarMinW.
float ShipBodyLevelUpPanel::LvPosX(int32_t step) const {
  const float* x = const_cast<sys::Dictionary<int32_t, float>&>(lvPosXDic).Find(step);
  return x ? *x : -1.0f;
}

void ShipBodyLevelUpPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  lvPosXDic.Clear();
  // The previous atlas is let go before the new one is loaded, so a repeated UpdatePanel does not
  // hold two.
  ReleaseAtlas();
  auto handle = assetloads::LoadNow<engine::SpriteAtlas>(AssetsManager::CoreAtlasAddress(AtlasName));
  if (handle.IsValid()) {
    bodyPreviewAtlas = handle.Result();
    // The handle is kept as well as the atlas because ReleaseAtlas needs it to end the load.
    _atlasHandle = Vosk::LoadHandle(handle);
  }
  if (engine::Button* b = bgBtn.Get()) {
    // Clearing first keeps a second UpdatePanel from registering the tap twice.
    b->onClick().RemoveAllListeners();
    engine::Ref<ShipBodyLevelUpPanel> self(this);
    Utils::OnClick(b, [self] {
      if (ShipBodyLevelUpPanel* p = self.Get()) p->OnClose();
    });
  }
}

std::shared_ptr<engine::Sprite> ShipBodyLevelUpPanel::PreviewSprite(const std::string& name) const {
  return assetloads::SpriteOf(bodyPreviewAtlas, name);
}

// In both stages evolveLv equals oriLv + differLv (1 + 3 = 4 and 4 + 6 = 10), which makes the last
// step end exactly at the bar's full width. Level 4 belongs to the first stage as its evolution
// level; level 5 is the first step of the second.
void ShipBodyLevelUpPanel::ChooseStage() {
  if (curLv <= 4) {
    oriLv = 1;
    differLv = 3;
    evolveLv = 4;
  } else {
    oriLv = 4;
    differLv = 6;
    evolveLv = 10;
  }
}

void ShipBodyLevelUpPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // The object's name is the key of the pause. OnHide resumes with the same name, so it must not
  // change while the panel is open.
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner, false);
  PopupCamera::PauseGame(owner);
  if (ThisScope)
    if (auto* mono = ThisScope->Get<Vosk::LifetimeMonoUtility>(false)) ShakeTool::SetMono(mono);
  canClose = false;
  _hidden = false;
  _animated = false;
  // Tweens of an earlier showing must stop before the values they write are reset below.
  KillSequences();
  if (bodyEffect) bodyEffect->SetEffectFactor(0.0f);
  SetActive(starSk.Get(), false);
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  // Without a save the level counts as 1, which falls outside the stage and leads to the branch
  // without animation.
  curLv = save ? save->GetLv() : 1;
  progressBarAnimDua = Dua(0.6f);
  ChooseStage();
  const bool firstStage = evolveLv == 4;
  if (engine::Image* img = bodyImg.Get()) img->SetSprite(PreviewSprite(firstStage ? BodyPreviewLv1Name : BodyPreviewLv2Name));
  const char* evolved = firstStage ? BodyPreviewLv2Name : BodyPreviewLv3Name;
  if (engine::Image* img = bodyAfterEffectImg.Get()) img->SetSprite(PreviewSprite(evolved));
  if (engine::Image* img = bodyAfterShinyImg.Get()) img->SetSprite(PreviewSprite(evolved));
  // The text starts with the count from before this level-up, and LvTextAnim lowers it by one. At
  // level 6 it reads 10 - 6 + 1 = 5 here and 4 afterwards.
  if (engine::Text* t = lvText.Get()) t->SetText(HudText::Format(TextKey, sys::MakeArgs(evolveLv - curLv + 1)));
  PlaceStars();
  SetAlpha(continueText.Get(), 0.0f);
  // k is the step the bar starts from and k + 1 the one it fills to. Level 3 gives k = 1, so the
  // bar runs from step 1 to step 2 of 3; level 10 gives k = 5 and ends at step 6 of 6.
  const int32_t k = curLv - oriLv - 1;
  // A level outside the stage (below 2, or past its end) has no step to fill: the hull and the
  // continue text are shown as they are.
  if (k < 0 || k + 1 > differLv) {
    engine::Debug::Log("ShipBodyLevelUpPanel: no hull step for level " + std::to_string(curLv));
    if (engine::RectTransform* bar = progressBar.Get()) {
      // Level 1 gives step 0 and thus the minimum width; level 11 gives 7, which is cut to 6, the
      // full bar.
      const float x = std::clamp(k + 1, 0, differLv);
      bar->SetSizeDelta({std::max(ProgressBarMinW, LvPosX(static_cast<int32_t>(x))), bar->sizeDelta().y});
    }
    ShowContinueText();
    return;
  }
  if (engine::RectTransform* bar = progressBar.Get())
    bar->SetSizeDelta({std::max(ProgressBarMinW, LvPosX(k)), bar->sizeDelta().y});
  engine::Ref<ShipBodyLevelUpPanel> self(this);
  auto s = engine::Tweens::Sequence();
  s->AppendInterval(Dua(0.2f));
  s->AppendCallback([self, k] {
    if (ShipBodyLevelUpPanel* p = self.Get()) p->ProgressAnim(k + 1);
  });
  beginSeq = s;
}

void ShipBodyLevelUpPanel::OnClose() {
  if (!canClose) return;
  // Dropped before hiding starts, so a second tap during the closing does nothing.
  canClose = false;
  if (uiSystem && Executor) {
    uiSystem->HidePanel(Executor, true, true);
  } else {
    OnHide();
  }
}

// A tween kept in a member that is missing from this list would outlive the panel's closing, so a
// new one has to be added here too.
void ShipBodyLevelUpPanel::KillSequences() {
  for (auto* t : {&beginSeq, &yellowStarSeq, &yellowCircleSeq, &continueTextSeq, &lvTextSeq, &yellowIconSeq,
                  &bodyChangeSeq, &_barTween}) {
    if (*t) (*t)->Kill();
    t->reset();
  }
}

// Runs from UpdatePanel, OnHide and OnDestroy. Putting an empty handle in place leaves nothing of
// the old load for the next call to release. Show needs the atlas, so UpdatePanel has to come
// before another Show.
void ShipBodyLevelUpPanel::ReleaseAtlas() {
  _atlasHandle.Release();
  _atlasHandle = Vosk::LoadHandle();
  bodyPreviewAtlas.Reset();
}

void ShipBodyLevelUpPanel::OnHide() {
  // A repeated call reaches the base class only; the queue and the tutorials must not be moved on
  // twice.
  if (_hidden) {
    UIPanel::OnHide();
    return;
  }
  // Set before the tweens are killed, because ShowContinueText checks it before allowing a close.
  _hidden = true;
  canClose = false;
  KillSequences();
  const std::string owner = gameObject()->name();
  PopupCamera::Resume(ThisScope, owner);
  if (MaroviaShipCtrl* ship = ShipAndWharfManager::I().ShipCtrl.Get())
    if (MaroviaSkin* skin = ship->GetMaroviaSkin()) skin->RefreshOriginalSkin();
  auto* tutorial = ITutorialGuide::In(ThisScope);
  AutoPopLayerManger& queue = AutoPopLayerManger::I();
  // SkinMergeShop is asked at level 10 only. When it answers true, the next pop-up is not taken
  // from the queue, though StartPopList still runs.
  const bool skinShop = curLv == 10 && tutorial && tutorial->SkinMergeShop(true).first;
  if (!skinShop) queue.PopNextUIExecutor();
  queue.StartPopList(false, false);
  if (tutorial) {
    tutorial->ClearAreaStep();
    tutorial->RecruitEmployee();
  }
  auto* assets = Service<AssetsManager>(ThisScope);
  const MaroviaLvInfo* row = assets ? assets->GetMaroviaLvInfo(curLv) : nullptr;
  if (row && row->EndlessUnlock && tutorial) {
    // Keeps its default value when there is no HUD to ask, and StartEndlessGift is called all the
    // same.
    ITutorialGuide::Rect giftBar;
    if (auto* hud = Service<MainUIExecutor>(ThisScope)) {
      const auto bar = sys::UnboxOr<TransformRef>(SendReturn(hud, MainPanelQuery::GetGiftConRect), nullptr);
      giftBar = ITutorialGuide::Rect(dynamic_cast<engine::RectTransform*>(bar.Get()));
    }
    tutorial->StartEndlessGift(giftBar);
  }
  ReleaseAtlas();
  UIPanel::OnHide();
}

void ShipBodyLevelUpPanel::OnDestroy() {
  KillSequences();
  ReleaseAtlas();
  UIPanel::OnDestroy();
}

ShipBodyLevelUpUIExecutor::ShipBodyLevelUpUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;
const sys::TypeInfo& ShipBodyLevelUpUIExecutor::PanelType() const { return sys::TypeOf<ShipBodyLevelUpPanel>(); }
// Goes through OnClose, so Escape cannot cut the animation short. The result is true even when the
// close was refused.
bool ShipBodyLevelUpUIExecutor::Escape() {
  if (auto* panel = dynamic_cast<ShipBodyLevelUpPanel*>(GetPanel())) panel->OnClose();
  return true;
}

}  // namespace Marovia
