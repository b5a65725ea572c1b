#pragma once
// The activity-item counter over the foredeck: the items gathered for the open activity, the bar
// towards the next one, the full mark, and a tap that runs the foredeck's handler. The foredeck
// owns the counts; handing items over flies them to the activity's HUD entry button.
#include <cstdint>
#include <functional>
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Marovia {

class NumMeshRenderer;
class ScaleButton2D;
class SpriteMeshRenderer;

class ActivityPropView : public Vosk::MonoBase {
 public:
  static constexpr const char* GridIconName = "img_acitive_cave_treasure_tool_256";
  static constexpr const char* BottleIconName = "img_srot_lab_tool_256";

  ~ActivityPropView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Animator> iconAnimator;
  engine::Ref<NumMeshRenderer> propText, fullPropText;
  engine::Ref<engine::SpriteRenderer> progressBar;
  engine::Ref<ScaleButton2D> btn;
  engine::Ref<SpriteMeshRenderer> iconSprite, fullIconSprite;
  engine::Ref<engine::GameObject> notFullCon, fullCon, maxImgCon, maxEn, maxCn;
  engine::Ref<engine::Transform> Bg;

  void Init(std::function<void()> onClick, MaroviaCommon::ActivityId activityId, int32_t buildingType = 0);
  void SetPropNum(int32_t propNum, float progress, bool isMax);
  // Capped at 1; an open grid dig or bottle sort also moves the HUD's activity bar.
  void SetProgress(float progress);
  // The items handed over: the counts drop, then the items fly to the activity's HUD button.
  void Collect(int32_t propNum, float progress, MaroviaCommon::ActivityId activityId);
  void UpdateText();
  void OnClick();
  engine::Transform* GetBg() const { return Bg.Get(); }

  // The icon of an activity's items (empty for an activity without items).
  static std::string IconName(MaroviaCommon::ActivityId activityId);
  // What flies to the HUD when an activity's items are handed over.
  static MaroviaCommon::GoodsType FlightGoods(MaroviaCommon::ActivityId activityId);

  MaroviaCommon::ActivityId activityId = MaroviaCommon::ActivityId::None;
  int32_t buildingType = 0;
  float progressMain = 0.0f;  // the last progress shown

  int32_t PropNum() const { return _propNum; }
  bool IsMax() const { return _isMax; }
  int32_t Collects() const { return _collects; }
  MaroviaCommon::ActivityId Activity() const { return activityId; }

 private:
  void RefreshPropNum(int32_t propNum, float progress, bool isMax);

  std::function<void()> _onClick;
  int32_t _propNum = 0;
  bool _isMax = false;
  int32_t _collects = 0;
};

}  // namespace Marovia
