#pragma once
// The event-bar button of the items that collect on the foredeck during the grid dig or the
// bottle sort: their count, a progress bar and a full mark. A tap moves the camera to the
// foredeck's activity seat and pops a short prompt.
#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class MaroviaSaveModel;

class ActivityEventBtn : public Vosk::MonoBase {
  SYS_TYPE(ActivityEventBtn, "Marovia.ActivityEventBtn", Vosk::MonoBase)
 public:
  static constexpr float EventNameAnimDua = 0.3f;
  static constexpr float PromptStay = 1.5f;
  static constexpr float MinProgress = 0.1f;
  static constexpr const char* bg_common_progress_praise_max = "bg_common_progress_praise_max";
  static constexpr const char* bg_common_progress_praise_max_cn = "bg_common_progress_praise_max_cn";

  ~ActivityEventBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> activityEventBtnImage;
  engine::Ref<engine::Image> Progress;
  engine::Ref<engine::Image> maxImage;
  engine::Ref<engine::Transform> eventView;
  engine::Ref<engine::Text> EventNum;
  engine::Ref<engine::Text> EventNameText;
  engine::Ref<engine::GameObject> tagTips;

  std::string imageName;
  int32_t activityId = -1;

  void Init();
  void Show(int32_t Id);
  void RefreshMergeUI(int32_t num);
  void RefreshProgress(float pro);
  void OnLanguageChanged();
  void RefreshText();
  void OnClick();

  // The full mark's picture asked for last.
  const std::string& MaxSpriteName() const { return _maxSpriteName; }

  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  int32_t PropMax() const;
  void PlayPrompt();

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  MainUIExecutor* _mainPanel = nullptr;
  bool _ready = false;
  engine::SequencePtr seq;
  int32_t _num = 0;
  std::string _maxSpriteName;
};

}  // namespace Marovia
