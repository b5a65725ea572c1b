#pragma once
// What every skin-pack shop shares (the aurora pack here, the Christmas, frog and Hallowmas packs
// in the seasonal folders): the pack of the shop's gift type from the skin-pack gift map, its
// diamonds, the fuel reduction of the skin it sells, the store's price ("Buy" while the store does
// not know the product), the skin's preview, a slide in from below and, for every way of closing,
// the slide played back before the panel is hidden and destroyed. The camera waits while a shop
// is open; on hide the pop-up queue shows its next panel. A shop grants nothing: its buy button
// starts the purchase and the purchase's grant closes the shop.
//
// Template fields read by every member: "priceText", "payBtn", "closeBtn", "diamondTran", "shipImg",
// "showCurve", "showAnimDua" and "TweenTarget" (the body that slides); each member names its own
// diamond and reduction labels.
#include <functional>
#include <string>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class MaroviaSkinManager;
class TrackManager;
struct GiftConfig;
struct GiftInfo;

class SkinPackShopPanel : public Vosk::UIPanel {
  SYS_TYPE(SkinPackShopPanel, "Marovia.SkinPackShopPanel", Vosk::UIPanel)
 public:
  // What one member of the family sells.
  struct Member {
    GiftType giftType;
    MaroviaCommon::MaroviaSkinType skin;  // the skin whose fuel reduction is shown
    const char* shipImgName;              // its preview sprite
    bool lastPackWins;                    // several packs of the type: the last one, else the first
  };

  ~SkinPackShopPanel() override;
  static void DeclareFields(engine::FieldList<SkinPackShopPanel>& f);

  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> staminaDeratePerText;
  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Button> payBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Transform> diamondTran;
  engine::AnimationCurve showCurve;
  float showAnimDua = 0.3f;
  engine::Ref<engine::Image> shipImg;

  virtual const Member& Info() const = 0;

  void Show(const sys::Args& args) override;
  void OnHide() override;
  void OnDestroy() override;
  // The purchase of the pack; nothing (logged) while no pack was found.
  void OnPayClick();
  // Slides the shop out, hides and destroys it, then runs `then` (may be empty). A second call
  // while sliding out does nothing.
  void SlideOut(std::function<void()> then);
  // The grant's close: slides out, then tells the skin list (the member decides how).
  void HideAfterPurchase();

  const std::string& SkinID() const { return _skinID; }
  const GiftConfig* Pack() const { return _giftConfig; }
  const engine::SequencePtr& ShowSeq() const { return _showSeq; }

 protected:
  // Each goods line of the pack, in order; the base shows the diamonds (the last line wins).
  virtual void ShowGoods(const GiftInfo& goods);
  // After the purchase's slide-out; `scope` is the game scope the panel lived in.
  virtual void AfterPurchase(Vosk::ILifeScope* scope) = 0;
  static std::string Text(const std::string& key);

  AssetsManager* _assetsManager = nullptr;
  const GiftConfig* _giftConfig = nullptr;
  MaroviaSkinManager* _skinManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  TrackManager* _track = nullptr;
  engine::SequencePtr _showSeq;
  std::string _skinID;

 private:
  void FindPack();
  void SlideIn();
  bool closing_ = false;
  bool cameraPaused_ = false;
};

// The seasonal members tell the skin list to refresh only while it is open.
void SkinPackShopRefreshOpenList(Vosk::ILifeScope* scope);

}  // namespace Marovia
