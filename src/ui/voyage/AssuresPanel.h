#pragma once
// The recruiting panel at the wharf: the passengers who stay aboard, the confirmed recruits, the
// places against the ship's capacity, the reward strip and the voyage's fuel cost. Its recruit
// button draws the voyage's recruits into the draw overlay, which hands back to a button row of
// two re-draws (advert, diamonds) and a confirm button; confirming starts the voyage once when the
// fuel suffices. The panel pauses the game and the camera from its show until it hides.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/enums/OPENPATH.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"
#include "voyage/recruit/SolicitingDisplay.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class VerticalLayoutGroup;
}  // namespace engine

namespace Marovia {

class AssuresContent;
class AssuresDesItem;
class AssuresItem;
class AssuresRewardRoleView;
class FuelOilBtn;

class AssuresPanel : public Vosk::UIPanel {
  SYS_TYPE(AssuresPanel, "Marovia.AssuresPanel", Vosk::UIPanel)
 public:
  static constexpr int32_t DiamondAssures = 10;
  static constexpr float BgAlpha = 0.7f;
  static constexpr float GasRise = 200.0f;
  static constexpr const char* AdPlacement = "ad_recruit";

  AssuresPanel();
  ~AssuresPanel() override;

  void Show(const sys::Args& args) override;
  void UpdatePanel() override;
  void OnStart() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;

  void NoAssuresBtnOnClick();
  void AssuresBtnOnClick(bool isAd);
  void OnConfirmClick();
  void ConfirmBtnOnClick();
  void HidePanel();
  void ShowDesView();
  void UpdateBtn(bool ready);
  void SetBeContentBtn(bool show);

  // --- read-outs ---
  MaroviaCommon::OPENPATH OpenPath() const { return _openpath; }
  int32_t OilNum() const { return oilNum; }
  const SolicitingDisplay* CurrentDisplay() const { return _solicitingDisplay; }
  AssuresContent* Overlay() const { return _assuresContent.Get(); }
  bool IsStarting() const { return isClickBtn; }

  engine::Ref<engine::Button> NoAssuresBtn, DiamondAssuresBtn, AdAssuresBtn, ConfirmBtn, startSailingBtn, closeBtn, desBtn;
  engine::Ref<engine::Image> bgImg, adAssuresBtnImage, diamondAssuresBtnImage, NoEarningsTipImage;
  engine::Ref<engine::Text> peopleNumText, gasText, gasAnimaText, NoEarningsTipText, AdAssuresBtnText, diamondText;
  engine::AnimationCurve showCurve, scrollViewCurve;
  float showAnimDua = 0.4f;
  engine::Ref<engine::RectTransform> NoAssuresBtnObj, NoContent, ItemContent, NoEarningsTip, newItemContent,
      passItemContent, passItemContentObj, ScrollViewContent, BeContent, AssuresPanelMask, ADIcon, AdAssuresBtnAD,
      oilAndStaCon;
  engine::Ref<AssuresItem> assuresItem;  // the card template
  engine::Ref<engine::GameObject> AdAssuresBtnShiny;
  engine::Ref<engine::VerticalLayoutGroup> beContentGroup, itemContentGroup, passItemContentGroup;
  engine::Ref<AssuresRewardRoleView> rewardRoleView;
  engine::Ref<FuelOilBtn> fuelOilBtn;
  engine::Ref<AssuresContent> _assuresContent;
  engine::Ref<AssuresDesItem> _assuresDesItem;

 private:
  void ShowAnim(bool show, std::function<void()> done);
  void SetVisitorItem(SolicitingDisplay& display);
  void SetBtnState(SolicitingDisplayType type);
  void SetOilText();
  void SetObjPool();
  void SetAssuresBtnState();
  void SetAdBtnState();
  void BindParts();
  void ListenAd();
  void StartDraw(SolicitingDisplay& display, bool isFirst);
  void ConfirmAction();
  void HideSelf(bool destroy, bool hard);
  bool RecruitTutorialDone() const;
  engine::Routine TutRecruitStep5();
  void KillSeqs();
  template <class T>
  T* Service() const;

  SolicitingDisplay* _solicitingDisplay = nullptr;
  bool _adReady = false;
  bool isTutorial = false;
  bool isClickBtn = false;
  bool isBtnAnima = false;
  int32_t diamondAssures = DiamondAssures;
  int32_t oilNum = 0;
  MaroviaCommon::OPENPATH _openpath = MaroviaCommon::OPENPATH::NONE;
  std::unique_ptr<ObjPool<AssuresItem>> _newObjPool, _objPool;
  std::vector<engine::Ref<AssuresItem>> _newInUse, _passInUse;
  engine::SequencePtr _showSeq, _btnSeq, _gasSeq;
};

}  // namespace Marovia
