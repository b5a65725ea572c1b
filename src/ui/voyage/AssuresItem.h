#pragma once
// One recruit card of the recruiting panel and its draw overlay: the role's painting with its
// stars, the grouped passenger count, the earning bonus, the stay time and the special, locked
// and new marks. Marking pops the card in; a room action lets the overlay fly a star from it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;

class AssuresItem : public Vosk::MonoBase {
  SYS_TYPE(AssuresItem, "Marovia.AssuresItem", Vosk::MonoBase)
 public:
  using RoomAction = std::function<void(GuestRoomLevel, engine::Transform*, int32_t)>;
  static constexpr float MarkScaleFrom = 0.1f;
  static constexpr float MarkDuration = 0.4f;

  ~AssuresItem() override;
  std::type_index LifeScopeType() const override;

  // The card's stay text: "∞" for a role that never leaves, and for a resident unless the
  // check-in scheme counts residents' time; else "0m", "1m" up to a minute, whole minutes above.
  static std::string StayText(int32_t remainingTime, bool isResident, bool checkinCountsTime, bool neverLeaves);
  // The bonus line: "+{0}%" of (benefit − 1) × 100.
  static std::string BonusText(float additionalBenefits);
  // The card, bar and top sprites of a star level (a grouped level-0 entry takes the repeated card).
  struct Backgrounds {
    std::string card, bar, top;
  };
  static Backgrounds BackgroundsOf(int32_t level, bool grouped);

  void Init(const std::shared_ptr<SolicitingVisitorInfo>& info, AssetsManager* assetsManager, int32_t index,
            RoomAction roomAnimaAction, const engine::AnimationCurve& animationCurve);
  void ShowMark(std::function<void()> action);
  void HideMark();
  void PlayRoomAnimaAction();
  void OnDestroy() override;

  const std::shared_ptr<SolicitingVisitorInfo>& Info() const { return _info; }
  int32_t Index() const { return index; }

  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Image> IconBg;
  engine::Ref<engine::Image> coinBg;
  engine::Ref<engine::Image> topBg;
  engine::Ref<engine::RectTransform> starList;
  engine::Ref<engine::GameObject> newImage;
  engine::Ref<engine::GameObject> whiteMask;
  engine::Ref<engine::GameObject> lockImage;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> iconNum;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::GameObject> UIShinyDataMono;  // the shine of special recruits
  engine::Ref<engine::RectTransform> time;
  engine::Ref<engine::RectTransform> coinNum;
  engine::Ref<engine::RectTransform> coinBgCon;
  engine::Ref<engine::RectTransform> animaCon;

  RoomAction RoomAnimaAction;
  int32_t index = 0;

 private:
  std::shared_ptr<SolicitingVisitorInfo> _info;
  engine::AnimationCurve _animationCurve;
  engine::SequencePtr _markSeq;
};

}  // namespace Marovia
