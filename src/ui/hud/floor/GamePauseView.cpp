/*
 * Sets the localized title and then sizes label and view to it, so Fit has to be called again
 * whenever the text is changed from outside.
 */
#include "ui/hud/floor/GamePauseView.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

GamePauseView::~GamePauseView() = default;

void GamePauseView::Init() {
  engine::Text* text = titleText.Get();
  if (!text) return;
  text->SetText(HudText::Get("Main_title_timestop"));
  Fit();
}

void GamePauseView::Fit() {
  engine::Text* text = titleText.Get();
  if (!text) return;
  // A text 600 wide is held at 450 and the view becomes 450 + 84 + 30 = 564; a text 200 wide gives
  // a view of 314.
  const float width = std::min(text->preferredWidth(), MaxTextW);
  Utils::SetWidthWithCurrentAnchors(text->rectTransform(), width);
  Utils::SetWidthWithCurrentAnchors(Utils::rectTransform(this), width + LeftPadding + RightPadding);
}

void GamePauseView::DeclareFields(engine::FieldList<GamePauseView>& f) { f.Link("titleText", &GamePauseView::titleText); }

ENGINE_COMPONENT_FIELDS(GamePauseView, "GamePauseView", &GamePauseView::DeclareFields);

}  // namespace Marovia
