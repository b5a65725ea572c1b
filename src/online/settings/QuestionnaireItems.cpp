/*
 * Fades the conversation bubbles through a common base, which keeps at most one fade per item, and
 * links their template fields.
 */
#include "online/settings/QuestionnaireItems.h"

#include <utility>

#include "engine/templates/FieldList.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Marovia {

QuestionnaireFading::~QuestionnaireFading() = default;

void QuestionnaireFading::DoAlpha(float alpha, float duration, std::function<void()> action) {
  // Stops the old fade first, so that two tweens do not drive the same alpha.
  if (_fade) _fade->Kill();
  _fade.reset();
  engine::CanvasGroup* group = canvasGroup.Get();
  // With no group or no duration there is nothing to wait for, but the action still runs, before
  // DoAlpha returns, so a chain of steps does not stall. _fade is already empty here, so the
  // action may start the next fade.
  if (!group || duration <= 0.0f) {
    if (group) group->SetAlpha(alpha);
    if (action) action();
    return;
  }
  _fade = engine::TweenFade(group, alpha, duration);
  if (action) _fade->OnComplete(std::move(action));
}

void QuestionnaireFading::OnDestroy() {
  if (_fade) _fade->Kill();
  _fade.reset();
}

QuestionnaireQuestion::~QuestionnaireQuestion() = default;
QuestionnaireAnswer::~QuestionnaireAnswer() = default;

ENGINE_COMPONENT_FIELDS(QuestionnaireQuestion, "QuestionnaireQuestion", [](engine::FieldList<QuestionnaireQuestion>& f) {
  f.Link("canvasGroup", &QuestionnaireQuestion::canvasGroup);
  f.Link("numText", &QuestionnaireQuestion::numText);
  f.Link("questionText", &QuestionnaireQuestion::questionText);
});

ENGINE_COMPONENT_FIELDS(QuestionnaireAnswer, "QuestionnaireAnswer", [](engine::FieldList<QuestionnaireAnswer>& f) {
  f.Link("canvasGroup", &QuestionnaireAnswer::canvasGroup);
  f.Link("answerText", &QuestionnaireAnswer::answerText);
});

}  // namespace Marovia
