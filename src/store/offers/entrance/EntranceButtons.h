#pragma once
// Entrance buttons of the offer bar that the HUD drives: the first-purchase button (message 115)
// and the piggy bank's button with its pot, countdown and pig animation (messages 109, 111).
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Marovia {

class PigTipsAnim;

class FirstGiftBtn : public Vosk::MonoBase {
  SYS_TYPE(FirstGiftBtn, "Marovia.FirstGiftBtn", Vosk::MonoBase)
 public:
  ~FirstGiftBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::GameObject> TagTips;

  // Binds the click to the first-purchase panel.
  void Init();
  void SetTagTips(bool isShow);
  // Message 115: bound, the tip by the record, the button and its container shown while the
  // offer's button shows.
  void Refresh();

  void ReadFields(const engine::ComponentFields& f);
};

class SavingGiftBtn : public Vosk::MonoBase {
  SYS_TYPE(SavingGiftBtn, "Marovia.SavingGiftBtn", Vosk::MonoBase)
 public:
  static constexpr const char* NormalSprite = "btn_entrance_saving_pot_normal";
  static constexpr const char* MaxSprite = "btn_entrance_saving_pot_max";
  static constexpr const char* QuantitySprite = "img_entrance_saving_pot_quantity";
  static constexpr const char* QuantityMaxCnSprite = "img_entrance_saving_pot_quantity_max_cn";
  static constexpr const char* QuantityMaxEnSprite = "img_entrance_saving_pot_quantity_max_en";

  ~SavingGiftBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> SavingGiftDiamond;
  engine::Ref<engine::Text> savingGiftText;
  engine::Ref<engine::Image> DiamondImage;
  engine::Ref<PigTipsAnim> pigTipsAnim;
  engine::Ref<engine::Button> savingGiftBtn;

  void Init();
  // The pot's amount and art; nothing without the piggy record.
  void RefreshUI();
  void RefreshTimeUI();
  void SetPigTipAnima(bool isShow);
  // Message 111: while the piggy bank runs, bound and redrawn, the pig animating from the purchase
  // threshold; the button shows exactly while it runs.
  void Refresh();
  // The sprite the button and badge show now (for what a player sees).
  std::string ButtonSprite() const { return buttonSprite_; }
  std::string BadgeSprite() const { return badgeSprite_; }

  void ReadFields(const engine::ComponentFields& f);

 private:
  std::string buttonSprite_;
  std::string badgeSprite_;
};

}  // namespace Marovia
