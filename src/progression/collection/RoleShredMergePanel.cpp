/*
 * Shows how many universal shreds a locked role still lacks and spends them to gain it. Show takes
 * the role's entry, works out the shortfall and whether the stock covers it, and keeps both;
 * OnMerge relies on those stored values and does not count again. Merging clears the role's
 * shreds, reduces the universal ones, asks VisitorManager for the visitor and passes the result to
 * the reveal panel. The executor chooses how the panel is created and turns the back key into a
 * hide message, which ends in the panel's Close.
 */
#include "progression/collection/RoleShredMergePanel.h"

#include "common/module/ModuleMessageTypes.h"
#include "common/records/RewardRecords.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/CollectionDetail.h"
#include "progression/collection/IllustratedPanelMsg.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/collection/RoleShredMergePanelMsg.h"
#include "progression/collection/RoleShredMergeUIExecutor.h"
#include "progression/collection/RoleUiText.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/ToastUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;
using Vosk::Service;

RoleShredMergePanel::~RoleShredMergePanel() = default;

// Ties each name to the member it fills. The base fields are declared first; showAnimDua and bgImg
// belong to CommonPopUpPanel and are therefore bound through that class.
ENGINE_COMPONENT_FIELDS(RoleShredMergePanel, "RoleShredMergePanel", [](engine::FieldList<RoleShredMergePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Value("showAnimDua", &CommonPopUpPanel::showAnimDua);
  f.Link("bgImg", &CommonPopUpPanel::bgImg);
  f.Link("closeBtn", &RoleShredMergePanel::closeBtn);
  f.Link("mergeBtn", &RoleShredMergePanel::mergeBtn);
  f.Link("universalShredBtn", &RoleShredMergePanel::universalShredBtn);
  f.Link("bgBtn", &RoleShredMergePanel::bgBtn);
  f.Link("roleImg", &RoleShredMergePanel::roleImg);
  f.Link("mergeBtnImg", &RoleShredMergePanel::mergeBtnImg);
  f.Link("universalShredText", &RoleShredMergePanel::universalShredText);
  f.Link("descrText", &RoleShredMergePanel::descrText);
  f.Link("roleShredText", &RoleShredMergePanel::roleShredText);
  f.Link("needUniversalShredText", &RoleShredMergePanel::needUniversalShredText);
  f.Link("notEnoughText", &RoleShredMergePanel::notEnoughText);
  f.Link("detailCon", &RoleShredMergePanel::detailCon);
});

void RoleShredMergePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers capture a Ref instead of the raw pointer and test it on every click, so a click
  // that finds no panel does nothing.
  engine::Ref<RoleShredMergePanel> self(this);
  Utils::OnClick(universalShredBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnHint();
  });
  Utils::OnClick(mergeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnMerge();
  });
  for (engine::Button* b : {closeBtn.Get(), bgBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->Close();
    });
  }
}

// Takes a snapshot for this opening. Without an argument the entry is null: the counts show 0,
// enough stays false and OnMerge refuses. A later change in the shred counts is not seen until
// Show runs again.
void RoleShredMergePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  roleDetailData = args.empty() ? nullptr : sys::ArgAt<std::shared_ptr<RoleCollectionDetail>>(args, 0);
  auto* roles = Service<RoleCollectionManager>(ThisScope);
  const int32_t universal = roles ? roles->UniversalShredNum() : 0;
  const int32_t cur = roleDetailData ? roleDetailData->CurShred : 0;
  const int32_t need = roleDetailData ? roleDetailData->NeedShred : 0;
  // With a need of 30, 22 role shreds and 10 universal ones, the shortfall is 8 and 32 >= 30 makes
  // the merge possible; with 7 universal shreds, 29 falls short.
  needUniversalFragment = need - cur;
  enough = roleDetailData && universal + cur >= need;
  ShowAnim(true, nullptr, true);
  SetText(universalShredText, std::to_string(universal));
  SetText(descrText, RoleUiText::LocalisedFormat("Portrait_des_describe",
                                                 sys::MakeArgs(RoleUiText::Localised(roleDetailData ? roleDetailData->NameKey : ""))));
  SetText(roleShredText, std::to_string(cur));
  if (engine::Text* t = needUniversalShredText.Get()) {
    t->SetText(std::to_string(needUniversalFragment));
    t->SetColor(Utils::GetColor(enough ? EnoughTextColor : NotEnoughTextColor));
  }
  // The hint line appears only when shreds are missing, and the detail block moves to the height
  // that goes with it; its x position is kept.
  SetActive(notEnoughText, !enough);
  if (engine::RectTransform* con = detailCon.Get())
    con->SetAnchoredPosition({con->anchoredPosition().x, enough ? EnoughDetailConY : NotEnoughDetailConY});
  auto* assets = Service<AssetsManager>(ThisScope);
  if (engine::Image* img = mergeBtnImg.Get(); img && assets) img->SetSprite(assets->GetCommonSprite(enough ? "btn_green" : "btn_black"));
  if (engine::Image* img = roleImg.Get(); img && assets && roleDetailData) img->SetSprite(assets->GetVisitorSherdSp(roleDetailData->Id));
}

void RoleShredMergePanel::Invoke(int32_t msgID, const sys::Args&) {
  if (static_cast<RoleShredMergePanelMsg>(msgID) == RoleShredMergePanelMsg::InvokeHidePanel) Close();
}

void RoleShredMergePanel::OnHint() {
  if (auto* toast = Service<ToastUIExecutor>(ThisScope)) toast->Show(sys::MakeArgs(RoleUiText::Localised("Portrait_des_describe2")));
}

// Converts the shortfall into the role. The enough test is the check that ReduceUniversalShred
// leaves to its caller, so it must stay ahead of the spending.
void RoleShredMergePanel::OnMerge() {
  if (!enough || hadMerge || !roleDetailData) return;
  // Set before anything is spent, so a second click on this panel returns at the guard above.
  hadMerge = true;
  // Scope, role and cost are copied to locals, so the steps after Close no longer depend on the
  // panel's members.
  Vosk::ILifeScope* scope = ThisScope;
  const mc::RoleType role = roleDetailData->Id;
  const int32_t spend = needUniversalFragment;
  if (auto* track = Service<TrackManager>(scope))
    track->ResUse(mc::PropertyType::alldebris, mc::UsePropertyType::merge_passenger, spend, static_cast<int32_t>(role), 0);
  Send(Service<IllustratedPanelUIExecutor>(scope), IllustratedPanelMsg::InvokeHidePanel);
  auto* roles = Service<RoleCollectionManager>(scope);
  if (roles) {
    // The role's own shreds are used up as well: in a merge with 22 of 30, those 22 are cleared
    // and 8 universal shreds are taken.
    roles->ClearRoleFragment(role);
    roles->ReduceUniversalShred(spend);
  }
  NewRoleInfoListPtr gained = VisitorManager::I().ReplenishSpecialVisitorData({role}, false, false);
  Close();
  if (auto* camera = Service<SceneViewCtrl>(scope)) camera->Pause(false, "", true);
  // The reveal always receives a list; a null result is replaced by an empty one.
  if (auto* reveal = Service<NewRolePanelExecutor>(scope)) reveal->Show(sys::MakeArgs(gained ? gained : std::make_shared<NewRoleInfoList>()));
}

// Hides through the UI system when the panel is attached to one; otherwise OnHide runs directly.
void RoleShredMergePanel::Close() {
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
  else OnHide();
}

RoleShredMergeUIExecutor::RoleShredMergeUIExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
RoleShredMergeUIExecutor::~RoleShredMergeUIExecutor() = default;
const sys::TypeInfo& RoleShredMergeUIExecutor::PanelType() const { return sys::TypeOf<RoleShredMergePanel>(); }

bool RoleShredMergeUIExecutor::Escape() {
  // The key press goes through the same message as any outside request to hide, so there is one
  // closing path.
  if (!TutorialManager::Runs(ThisScope())) Send(this, RoleShredMergePanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
