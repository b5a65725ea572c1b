#include "activities/bottlesort/BottleSortContent.h"

#include "activities/bottlesort/BottleIcon.h"
#include "activities/bottlesort/BottleItem.h"
#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchManager.h"
#include "activities/bottlesort/PuzzleMatchPanel.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "common/module/CommonModuleManager.h"
#include "common/i18n/I18n.h"
#include "common/records/ActivityRecords.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Marovia {

namespace {

void BoardSetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void BoardSetActive(const engine::Ref<engine::RectTransform>& rt, bool active) {
  if (engine::RectTransform* r = rt.Get()) r->gameObject()->SetActive(active);
}

}  // namespace

BottleSortContent::~BottleSortContent() = default;
std::type_index BottleSortContent::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

std::shared_ptr<PuzzleMatchData> BottleSortContent::Data() const {
  PuzzleMatchPanel* p = panel_.Get();
  return p && p->Manager() ? p->Manager()->Data() : nullptr;
}

int32_t BottleSortContent::LevelCount() const {
  PuzzleMatchPanel* p = panel_.Get();
  return p && p->Manager() ? p->Manager()->LevelCount() : 0;
}

std::shared_ptr<BottleRow> BottleSortContent::CopyOfNowSortDic() const {
  auto copy = std::make_shared<BottleRow>();
  if (auto data = Data())
    for (const auto& [key, info] : data->NowSortDic) copy->TryAdd(key, std::make_shared<BottleInfo>(info ? *info : BottleInfo{}));
  return copy;
}

void BottleSortContent::DestroyRows() {
  ParkRightTip();
  engine::RectTransform* c = content.Get();
  if (!c) return;
  for (int32_t i = c->childCount() - 1; i >= 0; --i) {
    engine::GameObject* row = c->GetChild(i)->gameObject();
    row->transform()->SetParent(nullptr, false);
    engine::Component::Destroy(row);
  }
}

BottleItem* BottleSortContent::MakeRow(const std::shared_ptr<BottleRow>& row, bool filling) {
  PuzzleMatchPanel* p = panel_.Get();
  auto data = Data();
  if (!p || !data || !p->Assets() || !p->Assets()->BottleItemDic) return nullptr;
  const auto* tpl = p->Assets()->BottleItemDic->Find(data->lv);
  if (!tpl || !tpl->Get()) {
    engine::Debug::LogWarning("[BottleSortContent] level " + std::to_string(data->lv) + " has no row template");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(*tpl, content.Get());
  if (!go) return nullptr;
  go->SetActive(true);
  auto* item = go->GetComponent<BottleItem>();
  if (item) item->InitBottle(row, filling, filling);
  return item;
}

void BottleSortContent::RemoveBtn() {
  ParkRightTip();
  if (BottleItem* row = newBottleItem.Get()) {
    for (const auto& ref : row->bottleIconBtns)
      if (engine::GameObject* flask = ref.Get())
        if (auto* b = flask->GetComponent<engine::Button>()) engine::Component::Destroy(b);
    row->bottleIconBtns.clear();
  }
}

void BottleSortContent::AddRightBtns() {
  BottleItem* row = newBottleItem.Get();
  if (!row) return;
  engine::Ref<BottleSortContent> self(this);
  for (const auto& ref : row->bottleIconBtns) {
    engine::GameObject* flask = ref.Get();
    if (!flask) continue;
    // Named after its slot, so that a script can tap it.
    if (engine::Transform* slot = flask->transform()->parent()) flask->SetName("rightBottle_" + slot->gameObject()->name());
    engine::Button* b = flask->GetComponent<engine::Button>();
    if (!b) b = flask->AddComponent<engine::Button>();
    engine::Ref<engine::GameObject> held(flask);
    Utils::OnClick(b, [self, held] {
      if (BottleSortContent* c = self.Get()) c->ShowRightTipTextCtrl(held.Get());
    });
  }
}

void BottleSortContent::ShowRightTipTextCtrl(engine::GameObject* flask) {
  engine::RectTransform* tip = rightTip.Get();
  if (!tip || !flask) return;
  if (tipSeq_) tipSeq_->Kill();
  const auto* rt = dynamic_cast<engine::RectTransform*>(flask->transform());
  const float height = rt ? rt->rect().height : 0.0f;
  tip->gameObject()->SetActive(true);
  tip->SetParent(flask->transform(), false);
  tip->SetAsLastSibling();
  tip->SetAnchoredPosition({0.0f, height + 20.0f});
  tip->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Ref<BottleSortContent> self(this);
  tipSeq_ = engine::Tweens::Sequence();
  tipSeq_->SetAutoKill(false);
  tipSeq_->Append(engine::TweenScale(tip, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  tipSeq_->AppendInterval(1.0f);
  std::weak_ptr<engine::Sequence> seq = tipSeq_;
  tipSeq_->OnComplete([seq] {
    if (auto s = seq.lock()) s->PlayBackwards();
  });
  tipSeq_->OnRewind([self] {
    if (BottleSortContent* c = self.Get()) c->ParkRightTip(false);
  });
}

void BottleSortContent::ParkRightTip(bool stopTip) {
  if (stopTip && tipSeq_) {
    tipSeq_->Kill();
    tipSeq_.reset();
  }
  engine::RectTransform* t = rightTip.Get();
  if (!t || t->parent() == transform()) return;
  t->gameObject()->SetActive(false);
  t->SetParent(transform(), false);
  t->SetAsLastSibling();
}

void BottleSortContent::TutMode() {
  BoardSetActive(tutModeHand, true);
  for (const auto& mark : tutModeIcons) BoardSetActive(mark, false);
  bottleTutModeIndex = 0;
  BottleArrowAnima();
}

void BottleSortContent::TutMode0(int32_t index) {
  if (index >= 0 && index < static_cast<int32_t>(tutModeIcons.size())) BoardSetActive(tutModeIcons[static_cast<size_t>(index)], false);
}

void BottleSortContent::TutMode2() {
  if (handSeq_) handSeq_->Kill();
  handSeq_.reset();
  BoardSetActive(tutModeHand, false);
  BoardSetActive(tutModeFrame2, true);
  if (engine::RectTransform* frame = tutModeFrame2.Get())
    for (int32_t i = 0; i < frame->childCount(); ++i) frame->GetChild(i)->gameObject()->SetActive(i == 0);
}

void BottleSortContent::TutoMode3() {
  if (engine::RectTransform* frame = tutModeFrame2.Get())
    for (int32_t i = 0; i < frame->childCount(); ++i) frame->GetChild(i)->gameObject()->SetActive(i != 0);
}

void BottleSortContent::TutMode7(bool show) {
  BoardSetActive(tutModeFrame2, false);
  BoardSetActive(tutModeBottleMask, show);
}

engine::RectTransform* BottleSortContent::Frame2Part(int32_t i) const {
  engine::RectTransform* frame = tutModeFrame2.Get();
  if (!frame || i < 0 || i >= frame->childCount()) return nullptr;
  return dynamic_cast<engine::RectTransform*>(frame->GetChild(i));
}

void BottleSortContent::BottleArrowAnima() {
  if (bottleTutModeIndex < 0 || bottleTutModeIndex >= static_cast<int32_t>(tutModeIcons.size())) return;
  engine::RectTransform* mark = tutModeIcons[static_cast<size_t>(bottleTutModeIndex)].Get();
  ++bottleTutModeIndex;
  if (!mark) return;
  if (handSeq_) handSeq_->Kill();
  mark->gameObject()->SetActive(true);
  const engine::Vector2 rest = mark->anchoredPosition();
  const float low = rest.y - 15.0f;
  const engine::Vector3 squash{1.05f, 0.8f, 0.0f};
  mark->SetAnchoredPosition({rest.x, low});
  mark->SetLocalScale(squash);
  // Rise and stretch, hold, sink and squash, hold: for as long as the step lasts.
  handSeq_ = engine::Tweens::Sequence();
  handSeq_->Append(engine::TweenAnchorPosY(mark, rest.y, HandDownDua));
  handSeq_->Join(engine::TweenScale(mark, 1.0f, HandDownDua));
  handSeq_->AppendInterval(StayDua);
  handSeq_->Append(engine::TweenAnchorPosY(mark, low, HandUpDua));
  handSeq_->Join(engine::TweenScale(mark, squash, HandUpDua));
  handSeq_->AppendInterval(StayDua);
  handSeq_->SetLoops(-1);
}

void BottleSortContent::FillTray() {
  bottleIconList.clear();
  engine::RectTransform* t = tray.Get();
  engine::GameObject* prefab = bottleIconPrefab.Get();
  PuzzleMatchPanel* p = panel_.Get();
  auto data = Data();
  if (!t || !prefab || !p || !p->Manager() || !data) return;
  for (int32_t i = t->childCount() - 1; i >= 0; --i) {
    engine::GameObject* old = t->GetChild(i)->gameObject();
    old->transform()->SetParent(nullptr, false);
    engine::Component::Destroy(old);
  }
  const auto* level = p->Manager()->LevelConfig(data->lv);
  if (!level) return;
  for (const auto& b : level->Infos) {
    const auto* slot = data->NowSortDic.Find(b.Bottle);
    if (slot && *slot && (*slot)->BottleState == BottleState::Right) continue;
    engine::GameObject* go = engine::Instantiate(prefab, t);
    go->SetActive(true);
    go->SetName("bottle_" + std::to_string(b.Bottle));
    go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto* icon = go->GetComponent<BottleIcon>()) {
      icon->InitBottleIcon(b.Bottle, newBottleItem.Get(), content.Get());
      bottleIconList.emplace_back(icon);
    }
  }
}

void BottleSortContent::Init(std::shared_ptr<ActivityDetailSaveData> activityData) {
  finished_ = false;
  BoardSetActive(desBubble, false);
  BoardSetActive(finishedText, false);
  BoardSetActive(endMark, false);
  const bool finish = activityData && activityData->Status == MaroviaCommon::ActivityDetailStatus::Finish;
  if (engine::Text* t = desText.Get()) t->SetText(StagioSDK::I18n::Instance().GetTextOrNull(finish ? "PuzzleMatch_des_prompt2" : "PuzzleMatch_des_prompt").value_or(""));
  if (finish) BottleDesText();
  auto data = Data();
  InitBottleNum = data ? data->BottleNum : 0;
  RefreshBottleText(InitBottleNum);
  DestroyRows();
  engine::Ref<BottleSortContent> self(this);
  Utils::OnClick(bottleBtn.Get(), [self] {
    if (auto* c = self.Get()) c->BottleDesText();
  });
  Utils::OnClick(addBtn.Get(), [self] {
    BottleSortContent* c = self.Get();
    if (!c || c->finished_) return;
    auto* scope = c->ThisScope();
    if (auto* notEnough = scope ? scope->Get<ActivityNotEnoughExecutor>(false) : nullptr)
      notEnough->Show(sys::MakeArgs(MaroviaCommon::ActivityId::PuzzleMatch));
  });
  if (!data || data->lv > LevelCount()) {
    MaxLvHideView();
    return;
  }
  RemoveBtn();
  for (const auto& judged : data->SortList) MakeRow(std::make_shared<BottleRow>(judged), false);
  BottleItem* row = MakeRow(CopyOfNowSortDic(), true);
  if (!row) {
    // A level without its row template cannot be played: show the finished view instead.
    MaxLvHideView();
    return;
  }
  newBottleItem = engine::Ref<BottleItem>(row);
  AddRightBtns();
  FillTray();
  // Put back the unjudged row of an earlier visit.
  std::vector<std::pair<int32_t, int32_t>> placements;
  for (const auto& [index, click] : data->NewBottleInfosDic) placements.emplace_back(index, click.TransID);
  for (const auto& [index, colour] : placements)
    for (const auto& ref : bottleIconList)
      if (BottleIcon* icon = ref.Get(); icon && icon->BottleID == colour && icon->isForwardAnima) icon->InitBottleClick();
}

void BottleSortContent::RefreshUI(float animaScale) {
  RemoveBtn();
  auto data = Data();
  if (data && data->lv <= LevelCount()) {
    if (BottleItem* row = MakeRow(CopyOfNowSortDic(), true)) newBottleItem = engine::Ref<BottleItem>(row);
  }
  AddRightBtns();
  FillTray();
  engine::Ref<BottleSortContent> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.425f * animaScale)->AppendCallback([self] {
    BottleSortContent* c = self.Get();
    if (!c) return;
    if (engine::RectTransform* rt = c->content.Get()) rt->SetAnchoredPosition(engine::Vector2(0, 0));
    if (PuzzleMatchPanel* p = c->panel_.Get()) p->Invoke(PuzzleMatchPanel::ShowContentMask, sys::MakeArgs(false));
  });
  sequences_.push_back(seq);
}

void BottleSortContent::SortContentAnima(float animaScale, std::function<void()> action) {
  RemoveBtn();
  auto data = Data();
  if (!data || data->lv > LevelCount()) {
    if (action) action();
    return;
  }
  engine::Ref<BottleSortContent> self(this);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.85f * animaScale)->AppendCallback([self, action] {
    BottleSortContent* c = self.Get();
    if (!c) return;
    c->DestroyRows();
    if (BottleItem* row = c->MakeRow(c->CopyOfNowSortDic(), true)) c->newBottleItem = engine::Ref<BottleItem>(row);
    c->AddRightBtns();
    c->FillTray();
    if (engine::RectTransform* rt = c->content.Get()) rt->SetAnchoredPosition(engine::Vector2(0, 0));
    if (action) action();
  });
  sequences_.push_back(seq);
}

void BottleSortContent::BottleDesText() {
  engine::GameObject* bubble = desBubble.Get();
  if (!bubble) return;
  bubble->SetActive(true);
  engine::Ref<engine::GameObject> ref(bubble);
  auto seq = engine::Tweens::Sequence();
  seq->AppendInterval(0.3f + 0.75f + 0.3f)->AppendCallback([ref] { BoardSetActive(ref, false); });
  sequences_.push_back(seq);
}

void BottleSortContent::RefreshBottleText(int32_t BottleNum) {
  if (engine::Text* t = bottleText.Get()) t->SetText(std::to_string(BottleNum));
}

void BottleSortContent::BottleTextAnimation(engine::Transform* tran, int32_t bottleNum) {
  PuzzleMatchPanel* p = panel_.Get();
  if (p && p->Common() && tran) p->Common()->ShowCoinAnimaPanel(tran->position(), MaroviaCommon::GoodsType::BottleProp);
  engine::Ref<BottleSortContent> self(this);
  if (countTween_) countTween_->Kill();
  // Counts on from what shows; the last step writes the exact count.
  countTween_ = TweenTools::ToiL(InitBottleNum, bottleNum, 0.4f, [self, bottleNum](int32_t v, bool end) {
    BottleSortContent* c = self.Get();
    if (!c) return;
    c->RefreshBottleText(end ? bottleNum : v);
    if (end) c->InitBottleNum = bottleNum;
  });
  countTween_->SetDelay(0.5f);
}

void BottleSortContent::MaxLvHideView() {
  finished_ = true;
  BoardSetActive(scroll, false);
  if (engine::RectTransform* c = cloth.Get()) c->gameObject()->SetActive(false);
  if (engine::RectTransform* t = tray.Get()) t->gameObject()->SetActive(false);
  BoardSetActive(finishedText, true);
  BoardSetActive(endMark, true);
  PuzzleMatchPanel* p = panel_.Get();
  if (engine::Button* b = addBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>(); img && p && p->Assets())
      if (auto sprite = p->Assets()->GetCommonAtlasSprite(AddDisableSprite)) img->SetSprite(sprite);
}

void BottleSortContent::DeclareFields(engine::FieldList<BottleSortContent>& f) {
  f.Link("content", &BottleSortContent::content);
  f.Link("tray", &BottleSortContent::tray);
  f.Link("cloth", &BottleSortContent::cloth);
  f.Link("scroll", &BottleSortContent::scroll);
  f.Link("desBubble", &BottleSortContent::desBubble);
  f.Link("finishedText", &BottleSortContent::finishedText);
  f.Link("endMark", &BottleSortContent::endMark);
  f.Link("bottleIconPrefab", &BottleSortContent::bottleIconPrefab);
  f.Link("bottleText", &BottleSortContent::bottleText);
  f.Link("desText", &BottleSortContent::desText);
  f.Link("addBtn", &BottleSortContent::addBtn);
  f.Link("bottleBtn", &BottleSortContent::bottleBtn);
  f.Link("rightTip", &BottleSortContent::rightTip);
  f.Link("tutModeHand", &BottleSortContent::tutModeHand);
  f.Link("tutModeFrame2", &BottleSortContent::tutModeFrame2);
  f.Link("tutModeBottleMask", &BottleSortContent::tutModeBottleMask);
  f.Link("tutModeIcons", &BottleSortContent::tutModeIcons);
}

ENGINE_COMPONENT_FIELDS(BottleSortContent, "BottleSortContent", &BottleSortContent::DeclareFields);

}  // namespace Marovia
