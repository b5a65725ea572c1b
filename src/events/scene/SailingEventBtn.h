#pragma once
// One event button of the HUD's event bar: the event's picture, a countdown ring and a name
// banner; a tap takes the player to the group's event.
#include <cstdint>
#include <memory>
#include <string>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class EventManager;
class MaroviaSaveModel;

class SailingEventBtn : public Vosk::MonoBase {
 public:
  static constexpr float EventNameAnimDua = 0.3f;
  static constexpr float EventNameTextConMinW = 360.0f;
  static constexpr float EventNameTextConMaxW = 550.0f;
  static constexpr float EventNameTextConLeftPadding = 63.0f;
  static constexpr float EventNameTextConRightPadding = 47.0f;
  static constexpr const char* FirstImageName = "icon_event_head_scenery_take_photo";

  ~SailingEventBtn() override;
  std::type_index LifeScopeType() const override;

  void Init(int32_t group);
  void Show(SailingEventType type, bool first);
  void Hide();
  void UpdateProgress(const std::string& text, float progress);
  void OnLanguageChanged();
  void RefreshText();
  void HideEventName();
  engine::GameObject* GetCountDownCon() const { return CountDownCon.Get(); }
  // The banner's width for a name text of preferred width `p`.
  static float BannerWidth(float p);
  // The picture name a kind gives a group-1 or group-3 button; empty for a kind without one.
  static std::string PictureOf(SailingEventType type);
  void ReadFields(const engine::ComponentFields& f);

  engine::Ref<engine::Text> timeText, eventNameText;
  engine::Ref<engine::Image> progressImg, SailingEventBtnImage;
  engine::Ref<engine::GameObject> CountDownCon;
  engine::Ref<engine::RectTransform> eventView;
  int32_t eventGroup = 0;
  bool isTipsTextShowing = false;
  bool ready = false;
  std::string imageName;

 private:
  void OnClick();

  std::shared_ptr<engine::Sequence> eventNameSeq;
  EventManager* eventManager_ = nullptr;
  MaroviaSaveModel* saveModel_ = nullptr;
  AssetsManager* assets_ = nullptr;
};

}  // namespace Marovia
