/*
 * Builds the dig board from the saved record and turns taps on it into digs. SetGridCount clears
 * the old board and schedules BuildBoard, which lays out cells, pits and gems and fills the lists
 * that later steps index by cell or gem number. A tap runs through GridBtnClick, which updates the
 * record and then lets PlayShaTu spend the shovel and play the dig; its callback either lifts the
 * click mask or passes a completed gem to the panel. Views are rebuilt from the record, not the
 * other way round. Delayed callbacks hold Refs, since the board may be gone when they run.
 */
#include "activities/griddig/GridActivityContent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridActivityPanel.h"
#include "activities/griddig/OpenGridManager.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityCommonExecutors.h"
#include "activities/module/ActivityLifetimeScope.h"
#include "activities/module/ActivitySaveModel.h"
#include "activities/griddig/OpenBoxConfig.h"
#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "common/i18n/I18n.h"
#include "common/module/ModuleMessageTypes.h"

namespace Marovia {

namespace {

using GridAId = MaroviaCommon::ActivityId;

// Accepts null because the dig callback may run after its cell was destroyed. Alpha 0 is also how
// ClearGridAnima recognises a dug cell.
void GridSetAlpha(engine::Image* image, float alpha) {
  if (!image) return;
  engine::Color c = image->color();
  c.a = alpha;
  image->SetColor(c);
}

// A text that is not found shows its key instead of a blank label.
std::string GridText(const std::string& key) { return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key); }

bool GridContains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Plays `name` once on `sk`: `onEvent` at the named event, `onComplete` at the end. A skeleton
// that cannot play it runs both at once, so a board never waits on missing art.
void GridPlayOnce(engine::skeleton::SkeletonGraphic* sk, const std::string& name, const std::string& event,
                  std::function<void()> onEvent, std::function<void()> onComplete) {
  // Stays null when the skeleton is missing, has no state or lacks the animation, and both
  // callbacks then run before this call returns. When the animation does play, onEvent depends on
  // the named event being in it, while onComplete does not.
  std::shared_ptr<engine::skeleton::TrackEntry> entry;
  if (sk) {
    sk->gameObject()->SetActive(true);
    sk->Initialize(false);
    if (sk->AnimationState() && sk->HasAnimation(name)) entry = sk->AnimationState()->SetAnimation(0, name, false);
  }
  if (!entry) {
    if (onEvent) onEvent();
    if (onComplete) onComplete();
    return;
  }
  if (onEvent)
    entry->Event.Add([event, onEvent](engine::skeleton::TrackEntry*, const engine::skeleton::Event& e) {
      if (e.Data.Name == event) onEvent();
    });
  // The shared flag lets onComplete through once, however often the entry raises Complete.
  auto done = std::make_shared<bool>(false);
  entry->Complete.Add([done, onComplete](engine::skeleton::TrackEntry*) {
    if (std::exchange(*done, true)) return;
    if (onComplete) onComplete();
  });
}

}  // namespace

GridActivityContent::~GridActivityContent() = default;

std::type_index GridActivityContent::LifeScopeType() const { return typeid(ActivityLifetimeScope); }

// Gives a cell CellStep plus an equal share of 304, rounded up to a tenth. With a whole CellStep
// the share is 76.0 on side 4, while on side 7 it is 43.43 and becomes 43.5. A side of 0 or less
// returns early, which avoids the division by zero.
float GridActivityContent::CellSize(int32_t side) {
  if (side <= 0) return 0.0f;
  const double raw = (static_cast<double>(side) * CellStep + 304.0) / side * 10.0;
  // The cell size is rounded up to one decimal; the small allowance keeps exact tenths exact.
  return static_cast<float>(std::ceil(raw - 1e-6) / 10.0);
}

void GridActivityContent::Resolve() {
  Vosk::ILifeScope* s = ThisScope();
  // Both Init and SetGridCount come through here, so SetGridCount also works when called first;
  // once the save model is found, later calls return at once.
  if (!s || _saveModel) return;
  _saveModel = s->Get<ActivitySaveModel>(false);
  _assetsManager = s->Get<ActivityAssetsManager>(false);
  _commonModule = s->Get<CommonModuleManager>(true);
  _gridManager = s->Get<OpenGridManager>(false);
  _executor = s->Get<OpenGridActivityExecutor>(false);
  _notEnough = s->Get<ActivityNotEnoughExecutor>(false);
}

// Counts the placements in the record, so for a new level it is 0 until BuildBoard has drawn and
// recorded a layout.
int32_t GridActivityContent::GemCount() const {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  return data ? static_cast<int32_t>(data->GemOccupyIndex.size()) : 0;
}

// The board does not exist yet when this returns, because SetGridCount only schedules it. Whatever
// needs the cells or tutModleGridList has to wait for BuildBoard.
void GridActivityContent::Init() {
  Resolve();
  auto activity = _commonModule ? _commonModule->GetActivityDetailSaveData(GridAId::GridBasedGame) : nullptr;
  isFinish = activity && activity->Status == MaroviaCommon::ActivityDetailStatus::Finish;
  SetGridCount();
  SetActive(shovelAnima.Get(), false);
  SetActive(shovelDes.Get(), false);
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  WriteShovelNum(data ? data->ShovelNum : 0);
  EndActivity();
  engine::Ref<GridActivityContent> self(this);
  Utils::OnClick(addShovelBtn.Get(), [self] {
    GridActivityContent* c = self.Get();
    if (!c) return;
    // The record is read at the tap and not captured, so reaching the last level after Init
    // already turns this button off.
    auto d = c->_saveModel ? c->_saveModel->OpenGridActivityData() : nullptr;
    if (d && d->isMaxLv) return;
    if (c->_notEnough) c->_notEnough->Show(sys::MakeArgs(GridAId::GridBasedGame));
  });
  if (shovelDesText) shovelDesText->SetText(GridText(isFinish ? "OpenBox_des_prompt2" : "OpenBox_text_2"));
  // In the finished state the hint opens by itself; otherwise it waits for a tap on the shovel.
  if (isFinish) PopShovelDes();
  Utils::OnClick(shovelBtn.Get(), [self] {
    GridActivityContent* c = self.Get();
    if (!c) return;
    if (c->_executor) c->_executor->Invoke(OpenGridActivityPanel::HideDoorTextCtrl, {});
    c->ShovelDesText();
  });
}

// Sets both the closed and the open look, so it can be called again after a change of the record
// in either direction.
void GridActivityContent::EndActivity() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  const bool closed = data && data->isMaxLv;
  SetActive(endActivity.Get(), closed);
  if (engine::Button* b = addShovelBtn.Get())
    if (auto* img = b->gameObject()->GetComponent<engine::Image>())
      if (_commonModule) img->SetSprite(_commonModule->GetCommonResSprite(closed ? shovel_add_disable : dig_shovel_add));
}

void GridActivityContent::SetGridCount() {
  Resolve();
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  // Level 2 gives side 5 and 25 cells. The side is needed even for a closed board, as the
  // background is sized by it.
  length = GemIndexData::Side(data->lv);
  count = length * length;
  const float bg = BgSide(length);
  if (data->isMaxLv) {
    // A closed board keeps its background but hides the three layers and drops the gems, and no
    // build is scheduled.
    for (auto* layer : {gridContent.Get(), kengContent.Get(), gemContent.Get()}) SetActive(layer ? layer->gameObject() : nullptr, false);
    if (gridBg) gridBg->SetSizeDelta({bg, bg});
    ClearGemTrans();
    EndActivity();
    return;
  }
  for (auto* layer : {gridContent.Get(), kengContent.Get(), gemContent.Get()}) {
    if (!layer) continue;
    layer->gameObject()->SetActive(true);
    // Walked from the last child down, so the remaining indices stay valid even if a child leaves
    // the layer as soon as it is destroyed.
    for (int32_t i = layer->childCount() - 1; i >= 0; --i) engine::Destroy(layer->GetChild(i)->gameObject());
  }
  // These lists refer to the objects destroyed above, so they are emptied with them and refilled
  // by BuildBoard.
  cells_.clear();
  pits_.clear();
  gemTrans.clear();
  // A build still waiting is cancelled; otherwise two quick calls would place two boards in the
  // same layers.
  if (_buildSeq) _buildSeq->Kill();
  engine::Ref<GridActivityContent> self(this);
  // One short delay, as the layouts of a new board settle before the cells are placed.
  _buildSeq = engine::Tweens::Sequence();
  _buildSeq->AppendInterval(0.01f)->AppendCallback([self] {
    if (auto* c = self.Get()) c->BuildBoard();
  });
}

// Null means an index outside the board, or a board not built yet; InstantiateGem relies on this
// to reject a placement that does not fit.
engine::RectTransform* GridActivityContent::CellRect(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(cells_.size())) return nullptr;
  engine::Image* img = cells_[static_cast<size_t>(index)].Get();
  return img ? img->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// Null covers a missing table, a missing row and a row without layouts, so a layout can be drawn
// from any other result without a further test. The row stays owned by the assets manager's table.
static const MaroviaActivity::OpenBoxConfig* GridLevelLayouts(ActivityAssetsManager* assets, int32_t lv) {
  const auto* row = assets && assets->OpenBoxConfigs ? assets->OpenBoxConfigs->Find(lv) : nullptr;
  return row && *row && !(*row)->Infos.empty() ? row->get() : nullptr;
}

// A level with no recorded gems draws a random layout and records it; a level with recorded gems
// is rebuilt from the record. Cells and pits come first in both cases, because InstantiateGem
// takes its position from the cells and reshapes the pits.
void GridActivityContent::BuildBoard() {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data) return;
  const std::vector<GridGemType>* shapes = _saveModel->GemIndexData().Shapes(length);
  // Only a new level needs both a layout and shapes. A recorded one passes this test, and gems
  // without a shape are skipped further down.
  if (data->GemOccupyIndex.empty() && (!GridLevelLayouts(_assetsManager, data->lv) || !shapes)) {
    // Nothing to lay out: the board shows closed, so no shovel is spent on cells without gems; the
    // record stays as it is.
    engine::Debug::LogWarning("OpenGridActivity: level " + std::to_string(data->lv) + " has no gem layout");
    for (auto* layer : {gridContent.Get(), kengContent.Get(), gemContent.Get()}) SetActive(layer ? layer->gameObject() : nullptr, false);
    SetActive(endActivity.Get(), true);
    return;
  }
  const int32_t n = length;
  const float side = BgSide(n);
  const float cell = CellSize(n);
  if (gridBg) gridBg->SetSizeDelta({side, side});
  for (auto* layer : {gridContent.Get(), kengContent.Get(), gemContent.Get()})
    if (layer) layer->SetSizeDelta({cell * static_cast<float>(n), cell * static_cast<float>(n)});
  // Cells count row by row from the top left, with y negative downwards. On side 5, cell 7 is row
  // 1, column 2, so it is placed at 2.5 and -1.5 cell sizes.
  auto place = [&](engine::RectTransform* rt, int32_t i) {
    rt->SetAnchorMin({0.0f, 1.0f});
    rt->SetAnchorMax({0.0f, 1.0f});
    rt->SetSizeDelta({cell, cell});
    rt->SetAnchoredPosition({(static_cast<float>(i % n) + 0.5f) * cell, -(static_cast<float>(i / n) + 0.5f) * cell});
  };
  engine::Ref<GridActivityContent> self(this);
  for (int32_t i = 0; i < count && grid && gridContent; ++i) {
    engine::GameObject* go = engine::Instantiate(grid.Get(), gridContent.Get());
    go->SetName("gridCell_" + std::to_string(i));
    go->SetActive(true);
    place(go->GetComponent<engine::RectTransform>(), i);
    auto* img = go->GetComponent<engine::Image>();
    if (auto* text = go->GetComponentInChildren<engine::Text>(true)) text->SetText(std::to_string(i));
    // On an odd side the parity of the index alone gives a chequerboard. On an even side it would
    // repeat in each column, so odd rows are flipped: on side 4, cell 4 lies under cell 0, is even
    // as well, and gets gridImage1 through the flip.
    const bool odd = (i % 2) == 1;
    const bool flip = n % 2 == 0 && (i / n) % 2 == 1;
    if (img) {
      img->SetColor(engine::Color::white);
      if (_assetsManager) img->SetSprite(_assetsManager->LoadOpenGridActivityAtlas((odd != flip) ? gridImage1 : gridImage0));
    }
    engine::Ref<engine::Image> ref(img);
    Utils::OnClick(go->GetComponent<engine::Button>(), [self, ref, i] {
      if (auto* c = self.Get()) c->GridBtnClick(ref, i);
    });
    // Added even when the image is null, so that a position in the list stays the cell number;
    // pits_ follows the same rule.
    cells_.emplace_back(img);
  }
  for (int32_t i = 0; i < count && keng && kengContent; ++i) {
    engine::GameObject* go = engine::Instantiate(keng.Get(), kengContent.Get());
    go->SetName("pit_" + std::to_string(i));
    go->SetActive(true);
    place(go->GetComponent<engine::RectTransform>(), i);
    auto* img = go->GetComponent<engine::Image>();
    if (img) img->SetColor(engine::Color::white);
    pits_.emplace_back(img);
  }
  // Restored: the dug cells stay dug.
  for (int32_t dug : data->EliminateGrid)
    if (engine::RectTransform* rt = CellRect(dug)) GridSetAlpha(rt->gameObject()->GetComponent<engine::Image>(), 0.0f);
  if (data->GemOccupyIndex.empty()) {
    // Not tested for null, as the check at the top has already ended the call for a new level
    // without a layout or shapes.
    const MaroviaActivity::OpenBoxConfig* row = GridLevelLayouts(_assetsManager, data->lv);
    // The upper bound passed is the size itself, so the index is valid only as long as Range
    // leaves that bound out.
    const auto& info = row->Infos[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(row->Infos.size())))];
    for (int32_t k = 1; k <= MaroviaActivity::OpenBoxInfo::MaxGems; ++k) {
      const std::vector<int32_t>& cells = *info.Gemposition(k);
      if (cells.empty()) continue;
      // Recorded while the board is being built, so the next build restores these gems and does
      // not draw another layout.
      if (_gridManager) _gridManager->AddGemOccupyIndexData(cells);
      // Gem k takes shape k - 1. Only the two ends of the cell list are passed on, so the list has
      // to run from the gem's top left cell to its bottom right one.
      if (static_cast<size_t>(k - 1) < shapes->size())
        InstantiateGem((*shapes)[static_cast<size_t>(k - 1)], cells.front(), cells.back(), true);
    }
  } else {
    // Gems already found are created too but stay inactive: their pit is still enlarged, and they
    // keep their place in gemTrans.
    const std::vector<int32_t> found = _gridManager ? _gridManager->CompleteGemList() : std::vector<int32_t>{};
    for (size_t i = 0; i < data->GemOccupyIndex.size(); ++i) {
      const auto& cells = data->GemOccupyIndex[i];
      if (cells.empty() || !shapes || i >= shapes->size()) continue;
      InstantiateGem((*shapes)[i], cells.front(), cells.back(), !GridContains(found, static_cast<int32_t>(i)));
    }
  }
  // The first gem's cells serve the tutorial: TutMode points at the first of them and PlayShaTu at
  // the second.
  tutModleGridList = data->GemOccupyIndex.empty() ? std::vector<int32_t>{} : data->GemOccupyIndex.front();
}

void GridActivityContent::InstantiateGem(GridGemType type, int32_t startIndex, int32_t endIndex, bool isShowObj) {
  engine::RectTransform* first = CellRect(startIndex);
  engine::RectTransform* last = CellRect(endIndex);
  if (!first || !last || !gemImage || !gemContent) {
    // An empty entry still takes up the gem's number, so the gems after it are not shifted.
    gemTrans.emplace_back();
    return;
  }
  const float cell = CellSize(length);
  const GridGemSize size = GemSize(type);
  const engine::Vector2 mid = (first->anchoredPosition() + last->anchoredPosition()) * 0.5f;
  engine::GameObject* go = engine::Instantiate(gemImage.Get(), gemContent.Get());
  go->SetName("gem_" + std::to_string(gemTrans.size()));
  go->SetActive(isShowObj);
  auto* rt = go->GetComponent<engine::RectTransform>();
  rt->SetAnchorMin({0.0f, 1.0f});
  rt->SetAnchorMax({0.0f, 1.0f});
  // GemInset is taken off the gem only; the pit under it covers the full cells.
  rt->SetSizeDelta({static_cast<float>(size.width) * cell - GemInset, static_cast<float>(size.height) * cell - GemInset});
  rt->SetAnchoredPosition(mid);
  auto* img = go->GetComponent<engine::Image>();
  if (img && _assetsManager) img->SetSprite(_assetsManager->LoadOpenGridActivityAtlas(gemName + GemSpriteSuffix(type)));
  // One pit of the gem's size under it; the single pits of its other cells are hidden.
  const int32_t n = length;
  const int32_t row = startIndex / n, col = startIndex % n;
  for (int32_t r = 0; r < size.height; ++r)
    for (int32_t c = 0; c < size.width; ++c) {
      // For a 2x3 gem at cell 6 on side 5 these are cells 6, 7, 11, 12, 16 and 17. The start
      // cell's pit is hidden here as well and switched on again below once it has the gem's size.
      const size_t cellIndex = static_cast<size_t>((row + r) * n + col + c);
      if (cellIndex < pits_.size())
        if (engine::Image* pit = pits_[cellIndex].Get()) pit->gameObject()->SetActive(false);
    }
  if (static_cast<size_t>(startIndex) < pits_.size())
    if (engine::Image* pit = pits_[static_cast<size_t>(startIndex)].Get()) {
      auto* prt = pit->gameObject()->GetComponent<engine::RectTransform>();
      prt->SetSizeDelta({static_cast<float>(size.width) * cell, static_cast<float>(size.height) * cell});
      prt->SetAnchoredPosition(mid);
      pit->gameObject()->SetActive(true);
    }
  gemTrans.emplace_back(img);
}

// The dug cell, the find and the level are settled before the animation starts, so none of them
// depends on it playing to the end. A tap without a shovel opens the dialog and leaves the record
// alone.
void GridActivityContent::GridBtnClick(const engine::Ref<engine::Image>& cell, int32_t index) {
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  if (!data || data->isMaxLv) return;
  if (data->ShovelNum < 1) {
    if (_notEnough) _notEnough->Show(sys::MakeArgs(GridAId::GridBasedGame));
    return;
  }
  // A true result ends the tap, so a cell that is already dug does not cost another shovel. The
  // call must precede the completion test, which looks for this index in EliminateGrid.
  if (!_gridManager || _gridManager->AddEliminateGridIndex(index)) return;
  // Further taps are masked during the dig. If no gem is completed the callback lifts the mask;
  // otherwise it is still up when PlayGemAnima is sent.
  if (_executor) _executor->Invoke(OpenGridActivityPanel::ShowClickMask, sys::MakeArgs(true));
  int32_t gem = -1;
  for (size_t i = 0; i < data->GemOccupyIndex.size(); ++i)
    if (GridContains(data->GemOccupyIndex[i], index)) {
      gem = static_cast<int32_t>(i);
      break;
    }
  bool completed = false;
  if (gem >= 0) {
    const auto& cells = data->GemOccupyIndex[static_cast<size_t>(gem)];
    // A gem on cells 6 and 7 is complete only when both are dug, in whichever order.
    completed = std::all_of(cells.begin(), cells.end(), [&](int32_t c) { return GridContains(data->EliminateGrid, c); });
  }
  if (completed) {
    _gridManager->CompleteCountSaveData();
    // The find is counted first, so with four gems recorded the fourth one compares 4 with 4 and
    // moves the level on within the same tap.
    if (data->completeCount >= static_cast<int32_t>(data->GemOccupyIndex.size())) _gridManager->OpenGridLvUpdate();
  }
  engine::Ref<GridActivityContent> self(this);
  PlayShaTu(cell, [self, completed, gem] {
    GridActivityContent* c = self.Get();
    if (!c || !c->_executor) return;
    if (!completed) {
      c->_executor->Invoke(OpenGridActivityPanel::ShowClickMask, sys::MakeArgs(false));
      return;
    }
    if (c->_saveModel) c->_saveModel->OpenGridTutMode3();
    // A view that is missing is passed on as an empty Ref, so the panel gets its message either
    // way and the mask is not left waiting for it.
    const engine::Ref<engine::Image> view =
        static_cast<size_t>(gem) < c->gemTrans.size() ? c->gemTrans[static_cast<size_t>(gem)] : engine::Ref<engine::Image>();
    c->_executor->Invoke(OpenGridActivityPanel::PlayGemAnima, sys::MakeArgs(view, gem));
  });
}

// The shovel is taken and the new number shown before anything is played, so a missing or
// interrupted animation does not change the cost.
void GridActivityContent::PlayShaTu(const engine::Ref<engine::Image>& cell, std::function<void()> onComplete) {
  if (_saveModel) _saveModel->ReduceShovel(1);
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  WriteShovelNum(data ? data->ShovelNum : 0);
  AudioManager::PlayOnce("activity_washa");
  engine::Image* img = cell.Get();
  // Kept by value, as the cell may be gone by the time the shovel icon rises from this place.
  const engine::Vector3 at = img ? img->transform()->position() : engine::Vector3{};
  engine::Ref<GridActivityContent> self(this);
  engine::Ref<engine::Image> target = cell;
  if (engine::skeleton::SkeletonGraphic* sk = chanzi.Get()) sk->transform()->SetPosition(at);
  // The cell turns transparent at the event inside the swing, not at its end. If the skeleton
  // cannot play, both callbacks run right here, ahead of the sand below.
  GridPlayOnce(
      chanzi.Get(), fazhang, eventName, [target] { GridSetAlpha(target.Get(), 0.0f); },
      [self, at, onComplete] {
        GridActivityContent* c = self.Get();
        if (!c) return;
        if (onComplete) onComplete();
        if (engine::skeleton::SkeletonGraphic* sk = c->chanzi.Get()) sk->gameObject()->SetActive(false);
        if (engine::GameObject* icon = c->shovelAnima.Get()) {
          icon->SetActive(true);
          icon->transform()->SetPosition(at);
          // An earlier rise is stopped first, or its last step would hide the icon in the middle
          // of this one.
          if (c->_riseSeq) c->_riseSeq->Kill();
          c->_riseSeq = engine::Tweens::Sequence();
          c->_riseSeq->Append(engine::TweenMoveY(icon->transform(), at.y + 100.0f, 0.35f));
          engine::Ref<engine::GameObject> iconRef(icon);
          c->_riseSeq->AppendCallback([iconRef] { SetActive(iconRef.Get(), false); });
        }
        // Applies in step 1 of this tutorial, and only if the first gem has a second cell to point
        // at.
        if (c->_commonModule && c->_commonModule->CurTutMode() == MaroviaCommon::TutMode::ActivitOpenGrid &&
            c->_commonModule->CurStep() == 1 && c->tutModleGridList.size() > 1 && c->_saveModel)
          c->_saveModel->OpenGridTutMode2(engine::Ref<engine::RectTransform>(c->CellRect(c->tutModleGridList[1])));
      });
  // The sand plays alongside the shovel and nothing waits for it; its end merely hides it.
  if (engine::skeleton::SkeletonGraphic* sand = shatu.Get()) {
    sand->transform()->SetPosition(at);
    sand->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::Ref<engine::skeleton::SkeletonGraphic> sandRef(sand);
    GridPlayOnce(sand, animation, "", nullptr, [sandRef] {
      if (auto* s = sandRef.Get()) s->gameObject()->SetActive(false);
    });
  }
}

// Clears the cells that are still covered, each with its own sand effect, and reports back once.
// Dug cells are told by alpha 0 and left out. With nothing covered, or no sand to copy, it
// finishes within the call.
void GridActivityContent::ClearGridAnima(std::function<void()> onComplete) {
  std::vector<engine::Image*> covered;
  for (const auto& ref : cells_)
    if (engine::Image* img = ref.Get(); img && img->color().a != 0.0f) covered.push_back(img);
  if (covered.empty() || !shatu) {
    for (engine::Image* img : covered) img->gameObject()->SetActive(false);
    if (onComplete) onComplete();
    return;
  }
  // Copies are kept for reuse, so the pool grows to the largest number needed so far: after 20, a
  // board with 12 covered cells creates none.
  while (_sandCopies.size() < covered.size()) {
    engine::GameObject* copy = engine::Instantiate(shatu->gameObject(), shatu->transform()->parent());
    copy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    _sandCopies.emplace_back(copy);
  }
  // All copies share one callback. The first to finish empties it and runs it, and the others then
  // find it empty.
  auto once = std::make_shared<std::function<void()>>(std::move(onComplete));
  bool scheduled = false;
  for (size_t i = 0; i < covered.size(); ++i) {
    engine::GameObject* copy = _sandCopies[i].Get();
    engine::Ref<engine::Image> cellRef(covered[i]);
    // A copy that was destroyed cannot play, so its cell is hidden without an effect.
    if (!copy) {
      SetActive(covered[i]->gameObject(), false);
      continue;
    }
    copy->transform()->SetPosition(covered[i]->transform()->position());
    engine::Ref<engine::GameObject> copyRef(copy);
    scheduled = true;
    GridPlayOnce(
        copy->GetComponent<engine::skeleton::SkeletonGraphic>(), animation, shatuEventName,
        [cellRef] {
          if (auto* c = cellRef.Get()) c->gameObject()->SetActive(false);
        },
        [copyRef, once] {
          SetActive(copyRef.Get(), false);
          if (*once) std::exchange(*once, nullptr)();
        });
  }
  // If not one copy could be used, no animation will report back, so it is done here.
  if (!scheduled && *once) std::exchange(*once, nullptr)();
}

void GridActivityContent::ClearGemTrans() {
  for (const auto& ref : gemTrans)
    if (engine::Image* img = ref.Get()) engine::Destroy(img->gameObject());
  gemTrans.clear();
}

// InitShovelNum remembers the number the label has settled on, which is where the next roll in
// ShovelConAnimation starts.
void GridActivityContent::WriteShovelNum(int32_t value) {
  InitShovelNum = value;
  if (engine::Text* t = shovelNumText.Get()) t->SetText(std::to_string(value));
}

// Flies the items from the given place and rolls the label to the recorded number, 0.4 s long
// after a delay of 0.5 s. The number is stored only when the roll finishes, so one killed on its
// way from 3 to 8 leaves 3 as the start of the next.
void GridActivityContent::ShovelConAnimation(engine::Transform* from) {
  if (_commonModule && from)
    _commonModule->ShowCoinAnimaPanel(from->position(), TransformRef(shovelIconAnima.Get()), MaroviaCommon::GoodsType::GridProp);
  auto data = _saveModel ? _saveModel->OpenGridActivityData() : nullptr;
  const int32_t target = data ? data->ShovelNum : InitShovelNum;
  if (_rollTween) _rollTween->Kill();
  engine::Ref<GridActivityContent> self(this);
  // The running value lives outside the component, so the tween can go on reading it after the
  // component is destroyed.
  auto shown = std::make_shared<int32_t>(InitShovelNum);
  _rollTween = engine::Tweens::To([shown] { return *shown; },
                                  [self, shown](int32_t v) {
                                    *shown = v;
                                    if (auto* c = self.Get())
                                      if (engine::Text* t = c->shovelNumText.Get()) t->SetText(std::to_string(v));
                                  },
                                  target, 0.4f)
                   ->SetDelay(0.5f)
                   ->OnComplete([self, target] {
                     if (auto* c = self.Get()) c->WriteShovelNum(target);
                   });
}

// Each call restarts the hint from zero scale. It grows for 0.3 s, rests for 0.75 s and then runs
// the same 1.05 s in reverse.
void GridActivityContent::PopShovelDes() {
  engine::GameObject* bubble = shovelDes.Get();
  if (!bubble) return;
  if (_shovelDesSeq) _shovelDesSeq->Kill();
  bubble->SetActive(true);
  bubble->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  _shovelDesSeq = engine::Tweens::Sequence();
  _shovelDesSeq->Append(engine::TweenScale(bubble->transform(), 1.0f, 0.3f)->SetEase(engine::Ease::OutBack))->AppendInterval(0.75f);
  engine::SequencePtr seq = _shovelDesSeq;
  // Held weakly because the sequence stores the callback that uses it; a shared pointer there
  // would keep the sequence alive through itself.
  std::weak_ptr<engine::Sequence> weak = seq;
  engine::Ref<engine::GameObject> bubbleRef(bubble);
  // Shown, held, then the same sequence played backwards; back at its start the bubble hides.
  seq->OnComplete([weak] {
    if (auto s = weak.lock()) s->PlayBackwards();
  });
  seq->OnRewind([bubbleRef] { SetActive(bubbleRef.Get(), false); });
  // Keeps the finished sequence usable, as the way back is played on it.
  seq->SetAutoKill(false);
}

// Reads the status anew instead of using isFinish, and counts Close as over too, which Init's flag
// does not.
void GridActivityContent::ShovelDesText() {
  auto activity = _commonModule ? _commonModule->GetActivityDetailSaveData(GridAId::GridBasedGame) : nullptr;
  const bool over = activity && (activity->Status == MaroviaCommon::ActivityDetailStatus::Finish ||
                                 activity->Status == MaroviaCommon::ActivityDetailStatus::Close);
  if (engine::Text* t = shovelDesText.Get()) t->SetText(GridText(over ? "OpenBox_des_prompt2" : "OpenBox_text_2"));
  PopShovelDes();
}

void GridActivityContent::HideShovelDes() {
  if (_shovelDesSeq) std::exchange(_shovelDesSeq, nullptr)->Kill();
  // Hidden explicitly, since the rewind that would have hidden the bubble ends with the killed
  // sequence.
  SetActive(shovelDes.Get(), false);
}

// Does nothing until BuildBoard has filled the list, so it has to be called after the scheduled
// build.
void GridActivityContent::TutMode() {
  if (!_saveModel || tutModleGridList.empty()) return;
  _saveModel->OpenGridStartTutMode(engine::Ref<engine::RectTransform>(CellRect(tutModleGridList.front())));
}

void GridActivityContent::TutMode4() {
  if (!_saveModel) return;
  engine::Button* b = tutModeBtn.Get();
  _saveModel->OpenGridTutMode4(engine::Ref<engine::RectTransform>(b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr));
}

// Stops the tweens of the number label and the hint. A scheduled board build is not stopped here.
void GridActivityContent::OnDisable() {
  if (_rollTween) std::exchange(_rollTween, nullptr)->Kill();
  if (_shovelDesSeq) std::exchange(_shovelDesSeq, nullptr)->Kill();
}

// grid, keng and gemImage are linked as templates to copy; shatu is both played itself and copied
// by ClearGridAnima.
void GridActivityContent::DeclareFields(engine::FieldList<GridActivityContent>& f) {
  f.Link("gridBg", &GridActivityContent::gridBg);
  f.Link("gridContent", &GridActivityContent::gridContent);
  f.Link("kengContent", &GridActivityContent::kengContent);
  f.Link("gemContent", &GridActivityContent::gemContent);
  f.Link("tutModeBtn", &GridActivityContent::tutModeBtn);
  f.Link("addShovelBtn", &GridActivityContent::addShovelBtn);
  f.Link("shovelBtn", &GridActivityContent::shovelBtn);
  f.Link("grid", &GridActivityContent::grid);
  f.Link("gemImage", &GridActivityContent::gemImage);
  f.Link("keng", &GridActivityContent::keng);
  f.Link("shovelAnima", &GridActivityContent::shovelAnima);
  f.Link("shovelDes", &GridActivityContent::shovelDes);
  f.Link("endActivity", &GridActivityContent::endActivity);
  f.Link("shovelDesText", &GridActivityContent::shovelDesText);
  f.Link("shovelNumText", &GridActivityContent::shovelNumText);
  f.Link("shovelIconAnima", &GridActivityContent::shovelIconAnima);
  f.Link("chanzi", &GridActivityContent::chanzi);
  f.Link("shatu", &GridActivityContent::shatu);
}

ENGINE_COMPONENT_FIELDS(GridActivityContent, "GridActivityContent", &GridActivityContent::DeclareFields);

}  // namespace Marovia
