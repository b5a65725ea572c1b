/*
 * Declares the views the mission panel fills through Init. Both tab types hand the clicked
 * chapter's id back through a callback and take the selected id through RefreshUI, so the choice
 * of chapter stays with the owner and not with the tab.
 */
#pragma once
// The mission panel's chapter tabs (a main chapter, a daily chapter) and the card shown in place
// of rows for the last main chapter.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "data/assets/ConfigContainers.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

struct ChapteRewardConfig;
struct MissionConfig;

// Its state follows from two separate flags, complete and unlocked, both set by Init.
class MissionTabItem : public Vosk::MonoBase {
  SYS_TYPE(MissionTabItem, "Marovia.MissionTabItem", Vosk::MonoBase)
 public:
  ~MissionTabItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> tabBtn;
  engine::Ref<engine::Image> tabBtnImage;
  engine::Ref<engine::Image> stateImage;
  engine::Ref<engine::Text> tabText;
  engine::Ref<engine::Text> tabNum;
  engine::Ref<engine::GameObject> TagTips;
  engine::Ref<engine::GameObject> tabSelcet;

  // The callback receives the chapter's id and may be empty. Calling Init again rebinds the tab to
  // another chapter.
  void Init(const ChapteRewardConfig* config, std::function<void(int32_t)> action);
  void RefreshUI(int32_t ID);
  void OnClick();
  int32_t ChapteID() const;
  // False before Init; a snapshot from the last Init, not a live query.
  bool IsComplete() const { return _complete; }
  bool IsUnlocked() const { return _unlocked; }

 private:
  // Not owned; null until Init, and the other methods check for that.
  const ChapteRewardConfig* _config = nullptr;
  std::function<void(int32_t)> _action;
  bool _complete = false;
  bool _unlocked = false;
};

// Has no completed state: a daily chapter is either locked or open.
class DailyMissionTabItem : public Vosk::MonoBase {
  SYS_TYPE(DailyMissionTabItem, "Marovia.DailyMissionTabItem", Vosk::MonoBase)
 public:
  ~DailyMissionTabItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> tabBtn;
  engine::Ref<engine::Image> tabBtnImage;
  engine::Ref<engine::Image> stateImage;
  engine::Ref<engine::Image> tabSelcetImage;
  engine::Ref<engine::Text> tabText;
  engine::Ref<engine::GameObject> TagTips;
  engine::Ref<engine::GameObject> tabSelcet;

  // The list is not kept, but a pointer to its first row is.
  void Init(int32_t chapterId, const ConfigList<MissionConfig>& configs, std::function<void(int32_t)> action);
  void RefreshUI(int32_t ID);
  void OnClick();
  int32_t ChapterId() const { return _chapterId; }
  bool IsUnlocked() const { return _unlocked; }

 private:
  int32_t _chapterId = 0;
  // Not owned; null when the chapter has no rows.
  const MissionConfig* _first = nullptr;
  std::function<void(int32_t)> _action;
  bool _unlocked = false;
};

class MainNoMissionItem : public Vosk::MonoBase {
  SYS_TYPE(MainNoMissionItem, "Marovia.MainNoMissionItem", Vosk::MonoBase)
 public:
  ~MainNoMissionItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> moreGameBtn;
  engine::Ref<engine::Image> moreGameBtnImage;
  engine::Ref<engine::GameObject> moreGameShine;

  void Init();
  // Can be called by itself to update the button without installing the click handler again.
  void AddNoMissionItem();
};

}  // namespace Marovia
