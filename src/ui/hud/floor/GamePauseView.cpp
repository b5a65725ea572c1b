#include "ui/hud/floor/GamePauseView.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/templates/ComponentFields.h"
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
  const float width = std::min(text->preferredWidth(), MaxTextW);
  Utils::SetWidthWithCurrentAnchors(text->rectTransform(), width);
  Utils::SetWidthWithCurrentAnchors(Utils::rectTransform(this), width + LeftPadding + RightPadding);
}

void GamePauseView::ReadFields(const engine::ComponentFields& f) { f.Reference("titleText", titleText); }

ENGINE_TEMPLATE_COMPONENT(GamePauseView, "GamePauseView");

}  // namespace Marovia
