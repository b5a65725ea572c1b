#pragma once
// A guest room's resident panel: the special passengers who may live there, the selected one
// compared with the current resident (rent and earning bonus), and the confirm that moves the
// selection in, swapping rooms with the current resident when it lives elsewhere. Nothing is saved
// before the confirm. The game and the camera stay paused while it is open.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Marovia {

class ResidentItem;
class ScrollView;
struct BuildingConfig;
struct BuildingSaveData;
struct SolicitingVisitorInfo;

class ResidentPanel : public Vosk::UIPanel {
  SYS_TYPE(ResidentPanel, "Marovia.ResidentPanel", Vosk::UIPanel)
 public:
  using InfoPtr = std::shared_ptr<SolicitingVisitorInfo>;

  static constexpr const char* HigherTextColor = "13A814";
  static constexpr const char* LowerTextColor = "C52323";

  // What the selection block shows. Sprite fields are named as the panel's fields.
  struct SelectBlock {
    bool notSetShown = true;
    std::string frame = "notSetFrameSp";
    bool headShown = false;
    std::string comparison;  // "tenderUpSp", "tenderDownSp" or nothing
    int32_t stars = 0;
    bool plainIncomeShown = false, plainAdditionalShown = false;
    std::string inUseIncome, inUseAdditional;
    bool incomeComparison = false, additionalComparison = false;
    std::string curIncome, selectIncome, incomeArrow, incomeColor;
    std::string curAdditional, selectAdditional, additionalArrow, additionalColor;
  };

  ResidentPanel();
  ~ResidentPanel() override;

  // [BuildingSaveData]
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnStart() override;
  void OnHide() override;
  void OnDestroy() override;

  void UpdateView();
  void Select(const InfoPtr& candidate);
  void OnReplaceBtnClick();
  // Slides out, then hides and destroys the panel.
  void HidePanel();
  std::string NoEarningsTipStr() const;

  engine::Ref<engine::Button> closeBtn, replaceBtn;
  engine::Ref<engine::Image> bgImg, selectFrameImg, selectHeadIcon, selectComparisonIcon, replaceBtnBg, incomArrow,
      additionalArrow;
  engine::Ref<engine::GameObject> AssuresPanelMask, NoEarningsTip, incomeComparisonCon, additionalComparisonCon;
  engine::Ref<engine::RectTransform> selectStarCon, tweenTarget;
  engine::Ref<ScrollView> _scrollView;
  engine::Ref<engine::Text> residentDes, NoEarningsTipText, curNotSetText, roomNameText, desrcText, replaceBtnText,
      inUseIncomeText, curIncomText, selectIncomText, inUseAdditionalText, curAdditionalText, selectAdditionalText;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;

  // --- facts for tests ---
  const std::vector<InfoPtr>& Infos() const { return _infos; }
  const InfoPtr& InUseInfo() const { return _inUseInfo; }
  const InfoPtr& CurSelectInfo() const { return _curSelectInfo; }
  const SelectBlock& Block() const { return _block; }
  bool CanSelect() const { return _canSelect; }
  const std::string& ReplaceText() const { return _replaceText; }
  const std::string& ReplaceSprite() const { return _replaceSprite; }
  bool NoCandidates() const { return _noCandidates; }
  bool ListClamped() const { return _clamped; }
  const std::string& ResidentDesKey() const { return _desKey; }

 private:
  void SeBeContentInfo(std::vector<InfoPtr> list, bool reset);
  void SetResidentItemInfo(int32_t index, engine::RectTransform* item);
  void RefreshSelectHead(const InfoPtr& info);
  void ApplyBlock();
  int32_t RoomType() const;

  std::shared_ptr<BuildingSaveData> _bData;
  int32_t _bId = 0;
  const BuildingConfig* _bConfig = nullptr;
  std::vector<InfoPtr> _infos;
  InfoPtr _inUseInfo;
  InfoPtr _curSelectInfo;
  std::vector<engine::Ref<ResidentItem>> _residentItems;
  engine::SequencePtr _showSeq;
  SelectBlock _block;
  bool _canSelect = false;
  bool _noCandidates = false;
  bool _clamped = false;
  bool _closing = false;
  bool _resolved = false;
  std::string _replaceText = "Settlement_button_determine";
  std::string _replaceSprite = "blackBgSp";
  std::string _desKey;
};

}  // namespace Marovia
