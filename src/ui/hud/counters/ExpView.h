#pragma once
// The ship level and experience: "Lv.N", the experience bar and "exp/demand"; at the maximum level
// a picture instead of the numbers. The first refresh draws at once; later ones slide the bar and
// count, and a new level starts the bar from empty.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class UserManager;

class ExpView : public Vosk::MonoBase {
  SYS_TYPE(ExpView, "Marovia.ExpView", Vosk::MonoBase)
 public:
  static constexpr float LvProgressMinWidth = 37.5f;
  static constexpr float LvProgressMaxWidth = 273.0f;
  static constexpr float ProgressAnimDua = 0.5f;

  ~ExpView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> lvText;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::RectTransform> lvProgressMaskRect;
  engine::Ref<engine::RectTransform> expIcon;
  engine::Ref<engine::GameObject> TagTips;
  engine::Ref<engine::Image> maxImg;
  engine::Ref<engine::Image> personalIcon;
  engine::Ref<engine::Button> expBtn;
  std::shared_ptr<engine::Sprite> maxCnSp, maxEnSp;

  void Init(std::function<void()> onClick);
  void Refresh();
  void RefreshPersonalIcon();
  void OnLanguageChanged();
  void HandleMax(bool isMax);
  engine::RectTransform* GetExpIcon() const { return expIcon.Get(); }

  int32_t LvMark() const { return _lvMark; }
  int32_t LvExpMark() const { return _lvExpMark; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void ShowTagTipsByRule();
  void OnClick();
  AssetsManager* _assetsManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  UserManager* _userManager = nullptr;
  std::function<void()> onClick_;
  int32_t _lvMark = 0;
  int32_t _lvExpMark = 0;
  float _progressBarWidth = 235.5f;
  engine::TweenerPtr _expTweener;
  engine::TweenerPtr textTweener_;
};

}  // namespace Marovia
