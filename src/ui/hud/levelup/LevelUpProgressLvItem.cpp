/*
 * Shows one level in the strip and passes taps on its previews to the handler given to Init. Init
 * settles the level, collects what it unlocks into one list and fills the two preview slots from
 * that list by index; a tap uses the same index to find its type. PlayStarAnim comes later and
 * lights the star that Init leaves dark for the current level.
 */
#include "ui/hud/levelup/LevelUpProgressLvItem.h"

#include <string>

#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/PortConfigRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiShown.h"
#include "ui/hud/levelup/LevelUpItem.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

// Scans the port table for a row with this unlock level; null rows are skipped, and without an
// assets manager the answer is false.
bool PortUnlocksAt(AssetsManager* assets, int32_t level) {
  if (!assets) return false;
  for (const auto& [id, row] : assets->GetPortDic()) {
    (void)id;
    if (row && row->UnlockLevel == level) return true;
  }
  return false;
}

}  // namespace

LevelUpProgressLvItem::~LevelUpProgressLvItem() = default;

void LevelUpProgressLvItem::Init(const MaroviaLvInfo* lvInfo, int32_t level, int32_t curLv,
                                 PreviewHandler onPreviewItemBtnClick) {
  _lvInfo = lvInfo;
  _onPreviewItemBtnClick = std::move(onPreviewItemBtnClick);
  // The row's own level wins over the argument, and the text, star and port lookup below all use
  // the result.
  if (lvInfo) level = lvInfo->Level;
  if (engine::Text* t = lvText.Get()) t->SetText(std::to_string(level));
  // The comparison is strict: at level 10 the star of 9 is lit, while that of 10 stays off until
  // PlayStarAnim turns it on.
  SetActive(yellowStar.Get(), level < curLv);
  _previewItemTypes.clear();
  if (lvInfo) _previewItemTypes = lvInfo->UnlockTypes();
  // The port goes in last, after the row's own unlocks. If the row already has two, the port is
  // third and gets no slot, as the loop below shows the first two entries.
  if (PortUnlocksAt(_assetsManager, level)) _previewItemTypes.push_back(mc::LevelUpItemType::Port);
  // Previews are for levels still ahead that unlock something; the current level and those passed
  // hide the container.
  SetActive(previewCon.Get(), curLv < level && !_previewItemTypes.empty());
  engine::RectTransform* slots[] = {previewItem1.Get(), previewItem2.Get()};
  engine::Image* icons[] = {previewItem1Icon.Get(), previewItem2Icon.Get()};
  for (size_t k = 0; k < 2; ++k) {
    const bool shown = k < _previewItemTypes.size();
    SetActive(slots[k], shown);
    if (!shown || !icons[k]) continue;
    // When no sprite is found, the icon keeps the one it has.
    if (auto sprite = LevelUpItem::PreviewIcon(_assetsManager, _previewItemTypes[k])) icons[k]->SetSprite(sprite);
  }
  // The click handlers hold a Ref and check it on each tap, so a tap after the item is gone does
  // nothing.
  engine::Ref<LevelUpProgressLvItem> self(this);
  Utils::OnClick(previewItem1Btn.Get(), [self] {
    if (LevelUpProgressLvItem* i = self.Get()) i->OnPreviewItem1BtnClick();
  });
  Utils::OnClick(previewItem2Btn.Get(), [self] {
    if (LevelUpProgressLvItem* i = self.Get()) i->OnPreviewItem2BtnClick();
  });
}

// Pops the star from nothing to 1.2 and back to 1.0 in 0.4 seconds, then calls onComplete if there
// is one. A sequence from an earlier call is killed first, so two do not scale the same star.
void LevelUpProgressLvItem::PlayStarAnim(std::function<void()> onComplete) {
  if (_yellowStarSeq) _yellowStarSeq->Kill();
  _yellowStarSeq = engine::Tweens::Sequence();
  if (engine::RectTransform* star = yellowStar.Get()) {
    star->SetLocalScale({0.0f, 0.0f, 0.0f});
    star->gameObject()->SetActive(true);
    _yellowStarSeq->Append(engine::TweenScale(star, 1.2f, 0.3f));
    _yellowStarSeq->Append(engine::TweenScale(star, 1.0f, 0.1f));
  } else {
    // Matches the 0.3 and 0.1 second tweens above, so onComplete comes at the same time without a
    // star.
    _yellowStarSeq->AppendInterval(0.4f);
  }
  _yellowStarSeq->AppendCallback([cb = std::move(onComplete)] {
    if (cb) cb();
  });
}

void LevelUpProgressLvItem::OnPreviewItem1BtnClick() { OnPreviewItemBtnClick(previewItem1Btn.Get(), 0); }
void LevelUpProgressLvItem::OnPreviewItem2BtnClick() { OnPreviewItemBtnClick(previewItem2Btn.Get(), 1); }

void LevelUpProgressLvItem::OnPreviewItemBtnClick(engine::Button* btn, int32_t index) {
  // Both buttons are wired whatever the list holds, so an index past its end is dropped here.
  if (index < 0 || static_cast<size_t>(index) >= _previewItemTypes.size() || !_onPreviewItemBtnClick) return;
  // A missing button is passed on as a null rect, which LevelUpProgressBar::OnPreviewItemBtnClick
  // ignores.
  _onPreviewItemBtnClick(btn ? static_cast<engine::RectTransform*>(btn->transform()) : nullptr,
                         _previewItemTypes[static_cast<size_t>(index)]);
}

void LevelUpProgressLvItem::OnDestroy() {
  if (_yellowStarSeq) _yellowStarSeq->Kill();
}

ENGINE_COMPONENT_FIELDS(LevelUpProgressLvItem, "LevelUpProgressLvItem", [](engine::FieldList<LevelUpProgressLvItem>& f) {
  f.Link("yellowStar", &LevelUpProgressLvItem::yellowStar);
  f.Link("lvText", &LevelUpProgressLvItem::lvText);
  f.Link("previewCon", &LevelUpProgressLvItem::previewCon);
  f.Link("previewItem1", &LevelUpProgressLvItem::previewItem1);
  f.Link("previewItem2", &LevelUpProgressLvItem::previewItem2);
  f.Link("previewItem1Bg", &LevelUpProgressLvItem::previewItem1Bg);
  f.Link("previewItem2Bg", &LevelUpProgressLvItem::previewItem2Bg);
  f.Link("previewItem1Icon", &LevelUpProgressLvItem::previewItem1Icon);
  f.Link("previewItem2Icon", &LevelUpProgressLvItem::previewItem2Icon);
  f.Link("previewItem1Btn", &LevelUpProgressLvItem::previewItem1Btn);
  f.Link("previewItem2Btn", &LevelUpProgressLvItem::previewItem2Btn);
  f.Kept("_assetsManager", &LevelUpProgressLvItem::_assetsManager);
});

}  // namespace Marovia
