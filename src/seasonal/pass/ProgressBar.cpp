/*
 * Sizes the ship-level bar and moves its point, either at once or by a tween. SetPercent turns a
 * level into a fraction of the bar and hands the width to Place, which is also what each tween
 * step uses, so both fills and the point stay on the same x. The running tween is held in _anima
 * and is killed before another starts and when the bar goes away.
 */
#include "seasonal/pass/ProgressBar.h"

#include <utility>

#include "data/assets/ConfigContainers.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "seasonal/pass/PassCardManager.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(ProgressBar, "ProgressBar", [](engine::FieldList<ProgressBar>& f) {
  f.Link("fill", &ProgressBar::fill);
  f.Link("starFill", &ProgressBar::starFill);
  f.Link("progressBarPoint", &ProgressBar::progressBarPoint);
});

ProgressBar::~ProgressBar() {
  if (_anima) _anima->Kill();
}

void ProgressBar::OnDestroy() {
  if (_anima) _anima->Kill();
  _anima.reset();
}

float ProgressBar::BarWidth() const {
  auto* rt = dynamic_cast<engine::RectTransform*>(const_cast<ProgressBar*>(this)->transform());
  return rt ? rt->rect().width : 0.0f;
}

void ProgressBar::Place(float width) {
  for (engine::RectTransform* f : {fill.Get(), starFill.Get()})
    if (f) f->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
  if (engine::RectTransform* point = progressBarPoint.Get()) {
    // The point keeps its own y; its x is the fill width, which is why the rectangles need to be
    // anchored at the bar's left.
    const engine::Vector2 at = point->anchoredPosition();
    point->SetAnchoredPosition(engine::Vector2(width, at.y));
  }
}

// Finds the first free row above `lv` and cuts its share of the level span down to tenths, then
// adds 0.05. With rows from level 1 to 11 and level 4, the next row being 5, that is 10 * (5 - 1 -
// 1) / 10 = 3, so 0.3 + 0.05 = 0.35. Past the last row the bar is full. Below level 2, or without
// rows, `percent` keeps its earlier value unless `isMax` is set.
float ProgressBar::SetPercent(int32_t lv, bool isMax) {
  curLv = lv;
  const auto* tier = PassCardManager::I().PassCardGiftBagConfig().Find(PassCardType::Normal);
  const PassCardConfig* free = tier && *tier ? tier->get() : nullptr;
  if (lv >= 2 && free && !free->Infos.empty()) {
    const int32_t first = free->Infos.front().Level;
    const int32_t last = free->Infos.back().Level;
    const PassCardGiftItemInfo* above = nullptr;
    for (const PassCardGiftItemInfo& row : free->Infos)
      if (row.Level > lv) {
        above = &row;
        break;
      }
    // A one-row tier has no span to divide: it reads as full.
    if (above && last > first)
      percent = static_cast<float>(static_cast<int32_t>(10.0f * static_cast<float>(above->Level - first - 1) /
                                                        static_cast<float>(last - first))) /
                    10.0f +
                0.05f;
    else
      percent = 1.0f;
  }
  if (isMax) percent = 1.0f;
  if (progressBarPoint) progressBarPoint->gameObject()->SetActive(!isMax);
  const float width = BarWidth() * percent;
  Place(width);
  return width;
}

void ProgressBar::ProgressAnima(float startX, float endX, float time, std::function<void()> action,
                                std::function<void()> endAction) {
  // Two live tweens would write different widths to the same rectangles, so the earlier one ends
  // first.
  if (_anima) _anima->Kill();
  engine::Ref<ProgressBar> self(this);
  // The getter and the setter are separate closures, so the current value lives in shared storage
  // that both keep alive.
  auto value = std::make_shared<float>(startX);
  _anima = engine::Tweens::To([value] { return *value; },
                              [self, value, action](float v) {
                                *value = v;
                                ProgressBar* bar = self.Get();
                                // With a rectangle missing the whole step is skipped, `action`
                                // included.
                                if (!bar || !bar->fill || !bar->starFill || !bar->progressBarPoint) return;
                                bar->Place(v);
                                if (action) action();
                              },
                              endX, time);
  _anima->OnComplete([self, endX, endAction] {
    // Sets the exact end width, whatever value the last step left.
    if (ProgressBar* bar = self.Get()) bar->Place(endX);
    if (endAction) endAction();
  });
}

}  // namespace Marovia
