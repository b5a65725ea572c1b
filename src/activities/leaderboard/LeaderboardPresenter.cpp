/*
 * Drives two separate bubbles on linked scene objects: a speech bubble that stays up until it is
 * hidden, and a tip that takes itself away at the end of a tween sequence. That sequence is the
 * only state kept between calls, and both a new tip and OnDestroy kill it. Objects that are not
 * linked are skipped.
 */
#include "activities/leaderboard/LeaderboardPresenter.h"

#include <utility>

#include "common/i18n/I18n.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "runtime/core/Args.h"

namespace Marovia {

LeaderboardPresenter::~LeaderboardPresenter() = default;

void LeaderboardPresenter::ShowText(const std::string& str) {
  if (engine::GameObject* bg = popBg.Get()) bg->SetActive(true);
  if (engine::Text* t = text.Get()) t->SetText(str);
}

void LeaderboardPresenter::HideText() {
  if (engine::GameObject* bg = popBg.Get()) bg->SetActive(false);
}

void LeaderboardPresenter::ShowTips(const BigNum& targetCash) {
  engine::RectTransform* con = tipsCon.Get();
  if (!con) return;
  // A sequence still running would go on scaling the bubble and then hide it in the middle of the
  // new tip, so it goes first.
  if (_tipsSeq) std::exchange(_tipsSeq, nullptr)->Kill();
  con->gameObject()->SetActive(true);
  con->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  if (engine::Text* t = tipsText.Get())
    t->SetText(StagioSDK::I18n::Instance().GetFormattedText(
        "Rank_des_prompt", sys::MakeArgs(std::string("<sprite name=emoji_0>"), targetCash.ToString())));
  engine::Ref<engine::RectTransform> ref(con);
  _tipsSeq = engine::Tweens::Sequence();
  _tipsSeq->Append(engine::TweenScale(con, 1.0f, 0.3f)->SetEase(engine::Ease::OutSine));
  _tipsSeq->AppendInterval(1.5f);
  _tipsSeq->Append(engine::TweenScale(con, 0.0f, 0.3f));
  // Runs about 2.1 s after the tap (0.3 + 1.5 + 0.3), when the bubble may be gone, hence the
  // checked Ref instead of the raw pointer.
  _tipsSeq->AppendCallback([ref] {
    if (engine::RectTransform* c = ref.Get()) c->gameObject()->SetActive(false);
  });
}

void LeaderboardPresenter::OnDestroy() {
  if (_tipsSeq) std::exchange(_tipsSeq, nullptr)->Kill();
}

void LeaderboardPresenter::DeclareFields(engine::FieldList<LeaderboardPresenter>& f) {
  f.Link("popBg", &LeaderboardPresenter::popBg);
  f.Link("text", &LeaderboardPresenter::text);
  f.Link("tipsText", &LeaderboardPresenter::tipsText);
  f.Link("tipsCon", &LeaderboardPresenter::tipsCon);
}

ENGINE_COMPONENT_FIELDS(LeaderboardPresenter, "LeaderboardPresenter", &LeaderboardPresenter::DeclareFields);

}  // namespace Marovia
