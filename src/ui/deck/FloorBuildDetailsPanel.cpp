/*
 * Fills a pop-up with one facility's title and enlarged picture, and resizes the frame behind them
 * to suit. UpdatePanel wires the close button, Show reads the row from its first argument and
 * plays the opening animation, and a close tap plays the closing one, whose end asks the UI system
 * to hide the panel.
 */
#include "ui/deck/FloorBuildDetailsPanel.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/templates/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "runtime/core/BoxRead.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

FloorBuildDetailsPanel::~FloorBuildDetailsPanel() = default;

ENGINE_COMPONENT_FIELDS(FloorBuildDetailsPanel, "FloorBuildDetailsPanel", [](engine::FieldList<FloorBuildDetailsPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("closeBtn", &FloorBuildDetailsPanel::closeBtn);
  f.Link("MoreGameBtnImage", &FloorBuildDetailsPanel::MoreGameBtnImage);
  f.Link("TitleText", &FloorBuildDetailsPanel::TitleText);
});

void FloorBuildDetailsPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  engine::Ref<FloorBuildDetailsPanel> self(this);
  Utils::OnClick(closeBtn.Get(), [self] {
    if (FloorBuildDetailsPanel* p = self.Get()) p->OnCloseBtnClick();
  });
}

void FloorBuildDetailsPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  // A missing or null row leaves the title and picture untouched, yet the panel still opens.
  const auto* info = sys::ArgOr<const FloorUnlockHintItemInfo*>(args, 0, nullptr);
  if (info) {
    if (engine::Text* t = TitleText.Get()) t->SetText(HudText::Get(info->NameKey));
    auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
    engine::Image* img = MoreGameBtnImage.Get();
    if (img && assets) {
      img->SetSprite(assets->GetFloorBuildDetailsImage(info->TextureName));
      // Must come before sizeDelta is read below, because the frame is computed from the sprite's
      // native size.
      img->SetNativeSize();
      img->transform()->SetLocalScale({PictureScale, PictureScale, 1.0f});
      if (auto* rt = img->gameObject()->GetComponent<engine::RectTransform>(); rt && TweenTarget) {
        // The margins are added to the unscaled size, so a 400 by 300 picture gives a 580 by 580
        // frame while being drawn at 440 by 330.
        const engine::Vector2 native = rt->sizeDelta();
        TweenTarget->SetSizeDelta({native.x + FrameExtraW, native.y + FrameExtraH});
      }
    }
  }
  ShowAnim(true, nullptr, true);
}

void FloorBuildDetailsPanel::OnCloseBtnClick() {
  engine::Ref<FloorBuildDetailsPanel> self(this);
  // Hiding waits for the closing animation, and the panel may be gone by then, so the callback
  // checks the Ref first.
  ShowAnim(false, [self] {
    FloorBuildDetailsPanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

}  // namespace Marovia
