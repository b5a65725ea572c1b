/*
 * Tallies departures per star level in visitorDic and shows the tally as a pop-up that hides
 * itself. RefreshUI adds one passenger and RefreshUIShow writes the rows and starts the sequence,
 * so a caller needs both to get a new count on screen. The map is emptied by the callback at the
 * end of that sequence, not when the rows are written. The local scale doubles as a marker: an x
 * of exactly 1 means the counter is fully open.
 */
#include "ui/hud/activity/DisembarkCon.h"

#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

DisembarkCon::~DisembarkCon() = default;

std::type_index DisembarkCon::LifeScopeType() const { return Vosk::GameScopeType(); }

void DisembarkCon::Init() {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _mainPanel = scope->Get<MainUIExecutor>(false);
  }
  visitorDic.clear();
  for (engine::Text* text : {oneStar.Get(), twoStar.Get(), threeStar.Get()})
    if (text) text->gameObject()->SetActive(false);
  gameObject()->SetActive(false);
  // Starting at zero scale makes the first show grow from nothing.
  transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
}

engine::Text* DisembarkCon::TextOf(int32_t level) const {
  switch (level) {
    case 1: return oneStar.Get();
    case 2: return twoStar.Get();
    case 3: return threeStar.Get();
    default: return nullptr;  // no row for other levels
  }
}

void DisembarkCon::RefreshUI(int32_t level) {
  const bool atWharf = _saveModel && _saveModel->SailingSaveData && _saveModel->SailingSaveData->IsAtWharf;
  // Departures away from the wharf, or with no sailing data to tell, are not counted, and neither
  // are levels of 0 or below.
  if (level <= 0 || !atWharf) return;
  // The rows stay hidden until RefreshUIShow turns on those that have a count.
  for (engine::Text* text : {oneStar.Get(), twoStar.Get(), threeStar.Get()})
    if (text) text->gameObject()->SetActive(false);
  // Off screen the counter starts its pop from nothing.
  if (transform()->localScale().x != 1.0f) transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  // A level seen for the first time starts from 0, so its first passenger makes it 1.
  ++visitorDic[level];
}

void DisembarkCon::RefreshUIShow() {
  if (visitorDic.empty()) return;
  // With two passengers of level 1 and one of level 3, the first row reads 2, the third reads 1
  // and the second stays hidden.
  for (const auto& [level, count] : visitorDic) {
    if (engine::Text* text = TextOf(level)) {
      text->SetText(std::to_string(count));
      text->gameObject()->SetActive(true);
    }
  }
  gameObject()->SetActive(true);
  // The rebuild comes after the rows are switched on, so the layout fits the visible set before
  // the pop starts.
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  // Killing the running sequence also drops its hide and clear, so the counts carry on and the
  // stay starts over. A second call 2 seconds after the first moves the hiding from 3.2 to 5.2
  // seconds.
  if (disembarSeq) disembarSeq->Kill();
  engine::Ref<DisembarkCon> self(this);
  disembarSeq = engine::Tweens::Sequence();
  disembarSeq->Append(engine::TweenScale(transform(), 1.0f, ShowDua)->SetEase(engine::Ease::OutBack));
  disembarSeq->AppendInterval(ShowStay);
  disembarSeq->AppendCallback([self] {
    DisembarkCon* c = self.Get();
    if (!c) return;
    c->gameObject()->SetActive(false);
    c->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    // Clearing only now lets a repeated show within the stay still include the earlier passengers.
    c->visitorDic.clear();
  });
}

void DisembarkCon::OnDestroy() {
  // Stops the tween on this object's transform before the object goes.
  if (disembarSeq) disembarSeq->Kill();
}

void DisembarkCon::ReadFields(const engine::ComponentFields& f) {
  f.Reference("oneStar", oneStar);
  f.Reference("twoStar", twoStar);
  f.Reference("threeStar", threeStar);
}

ENGINE_TEMPLATE_COMPONENT(DisembarkCon, "DisembarkCon");

}  // namespace Marovia
