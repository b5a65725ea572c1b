#pragma once
// The HUD's row of offer entrances. One running offer shows its own button; two or more fold into
// one slot that cycles through their icons every 5 s, and the unfold button spreads the row out.
// What runs comes from the offer manager's under-way list (kept in first-added order, never
// shrinking); the ship-skin kinds never show here, the no-advert pack only while the advert
// control allows it and it was not bought.
#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

class GiftCon : public Vosk::MonoBase {
  SYS_TYPE(GiftCon, "Marovia.GiftCon", Vosk::MonoBase)
 public:
  // Seconds each folded icon shows.
  static constexpr float IconShowTime = 5.0f;

  // What the row shows: nothing, one offer alone, the folded slot, or the whole row.
  SYS_ENUM_IN_CLASS(BarState, int32_t, Hidden = 0, Alone = 1, Folded = 2, Unfolded = 3)

  // One kind of the row: its container path under the layout and its two icons.
  struct Entry {
    GiftType type;
    const char* path;
    const char* aloneSprite;
    const char* foldedSprite;
  };
  static const std::vector<Entry>& Entries();
  static const Entry* EntryOf(GiftType type);

  ~GiftCon() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> animaBtn;
  engine::Ref<engine::Button> GiftConHideBtn;
  engine::Ref<engine::Image> animaBg;
  engine::Ref<engine::Image> arrow;
  engine::Ref<engine::RectTransform> endlessBtn;
  engine::Ref<engine::HorizontalLayoutGroup> _horizontalLayout;
  float showAnimDua = 0.3f;
  engine::AnimationCurve showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Ref<engine::RectTransform> tutoRect;
  float forWardSpacing = 10.0f;
  float backWards = -120.0f;
  float animaBgX = 2.0f;
  float animaBgMinX = 120.0f;
  engine::TweenerPtr spacingTweener;
  std::vector<engine::Ref<engine::Transform>> giftBtn;
  int32_t iconIndex = 0;
  bool isShowIcon = false;
  float showIconTime = 0.0f;
  bool isStartShowIcon = false;

  void Init();
  void RefreshGiftList();
  void ShowIconUpdate(float datatime);
  void AnimaBtnClick();
  void GiftConHideBtnClick();
  void SetGiftState(bool isShow, bool IsShowBtnBg);
  void HideMainAllUI();
  engine::RectTransform* GetTutoRect() const { return tutoRect.Get(); }

  // Whether an under-way entry belongs on the row (see the top).
  bool Counts(GiftType type, bool running) const;
  // The under-way entries that belong on the row, in list order.
  std::vector<GiftType> BarOffers() const;
  BarState State() const;
  // The kinds whose containers are listed for the folded slot, in order.
  const std::vector<GiftType>& Listed() const { return listedTypes_; }
  // The kind whose container shows now (None when the row shows none or all).
  GiftType ShownIcon() const;

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void ShowAnima();
  void OnSpacingRewound();
  engine::Transform* Container(const Entry& entry) const;
  void SetIcon(engine::Transform* container, const char* sprite) const;

  std::vector<GiftType> listedTypes_;
  bool unfolded_ = false;
  bool initialized_ = false;
  // The fold button asked for the rewind, so the carousel starts when it ends.
  bool foldOnRewind_ = false;
  float spacing_ = 0.0f;
};

}  // namespace Marovia
