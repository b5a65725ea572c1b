#pragma once
// A compact card of the level pass for a host panel: the countdown, the level with its experience
// bar, the free and premium rewards of the next level, and a button the host gives an action
// (opening the pass panel). Pass experience enters the model through AddExpCallBack; the host
// passes the model's EdPassExpChange on as ShowAddExp(levels gained) and CutTimeRefresh as
// RefreshCutTime. The closed look greys nothing: the notice and the hidden blocks say it.
#include <cstdint>
#include <functional>
#include <typeindex>

#include "data/config/records/SeasonalConfigRecords.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class EdPassCardModelManager;
class EdPassCardSysManager;

class EdPassSmallMonoRewardItem : public engine::MonoBehaviour {
 public:
  ~EdPassSmallMonoRewardItem() override;
  engine::Ref<engine::Image> img;
  engine::Ref<engine::Text> text;
  void SetInfo(AssetsManager* assets, const RewardConfigInfo& reward);
};

class EdPassCardSmallMono : public Vosk::MonoBase {
  SYS_TYPE(EdPassCardSmallMono, "Marovia.EdPassCardSmallMono", Vosk::MonoBase)
 public:
  ~EdPassCardSmallMono() override;
  std::type_index LifeScopeType() const override;
  void OnEnable() override;
  void OnDestroy() override;

  engine::Ref<engine::Text> timeTxt;
  engine::Ref<engine::Text> lvTxt;
  engine::Ref<engine::Text> expTxt;
  engine::Ref<engine::Image> expImg;
  float costTime = 0.5f;  // seconds for a full sweep of the bar
  engine::Ref<engine::Button> goToEdPassBtn;
  engine::Ref<engine::GameObject> normalContent;
  engine::Ref<engine::GameObject> vipContent;
  engine::Ref<engine::RectTransform> normalRewardContent;
  engine::Ref<engine::RectTransform> vipRewardContent;
  engine::Ref<EdPassSmallMonoRewardItem> edPassSmallMonoRewardItem;
  engine::Ref<engine::GameObject> tipsContent;
  engine::Ref<engine::Text> tipsTxt;

  void Init(std::function<void()> action);
  void RefreshUI();
  void RefreshCutTime();
  void AddExpCallBack(int32_t addPassExp);
  void ShowAddExp(int32_t upLvTimes);

  int32_t ShownLevel() const { return _curShowLv; }
  int32_t ShownExp() const { return _openPanelShowCurExpVal; }

 private:
  void Resolve();
  void UpdateExpUI();
  void KillSeq();
  void FillRow(engine::RectTransform* parent, const RewardConfigInfos* row);

  EdPassCardSysManager* _sys = nullptr;
  EdPassCardModelManager* _model = nullptr;
  AssetsManager* _assets = nullptr;
  int32_t _curShowLv = 0;
  int32_t _openPanelShowCurExpVal = 0;
  engine::SequencePtr _showSeq;
};

}  // namespace Marovia
