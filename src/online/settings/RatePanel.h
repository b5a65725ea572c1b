#pragma once
// The rating pop-up: five stars, a finger that sweeps along them to show what to do, confirm and
// close. A confirmed rating is reported, marks the profile as rated and sends the player on: one to
// three stars to the feedback form, four or five to the store's review. Closing without confirming
// reports a cancel. Star taps count only once the finger has started.
//
// Template fields: those of CommonPopUpPanel and "okBtn", "okBtnImg", "closeBtn", "bgBtn",
// "fingerCon" (references), "starBtns" (the five stars left to right; each star's second child is
// its lit image), "greenSp" (sprite).
#include <cstdint>
#include <memory>
#include <vector>

#include "common/popup/CommonPopUpPanel.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Marovia {

class TrackManager;
class UserManager;

enum class RatePanelMsg : int32_t { InvokeHidePanel = 0 };

class RatePanel : public CommonPopUpPanel {
  SYS_TYPE(RatePanel, "Marovia.RatePanel", CommonPopUpPanel)
 public:
  static constexpr int32_t InvokeHidePanel = 0;
  static constexpr float FingerMinX = 8.0f;
  static constexpr float FingerMaxX = 588.0f;
  static constexpr float FingerAnimDua = 1.5f;
  static constexpr float FingerAnimEndStay = 1.0f;

  ~RatePanel() override;

  engine::Ref<engine::Button> okBtn;
  engine::Ref<engine::Image> okBtnImg;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::RectTransform> fingerCon;
  std::vector<engine::Ref<engine::Button>> starBtns;
  std::shared_ptr<engine::Sprite> greenSp;

  void UpdatePanel() override;
  void Show(const sys::Args& args) override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  void OnHide() override;
  void ReadFields(const engine::ComponentFields& fields);

  int32_t CurStarIndex() const { return _curStarIndex; }
  bool CanClickStarBtn() const { return _canClickStarBtn; }

  void OnStarBtnClick(int32_t index);
  void OnOkBtnClick();
  void OnCancel();

 private:
  void StartFingerAnim();
  void KillFinger();
  void ShowStars(float upToX);
  void ShowStarsUpTo(int32_t index);
  void Close();

  int32_t _curStarIndex = -1;
  bool _canClickStarBtn = false;
  bool _bound = false;
  engine::SequencePtr _fingerSeq;
  TrackManager* _track = nullptr;
  UserManager* _user = nullptr;
};

}  // namespace Marovia
