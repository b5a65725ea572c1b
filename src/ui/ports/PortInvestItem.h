#pragma once
// One port of the port list: locked ports with their unlock level on a black picture, unlocked
// ones with their build progress, investment state and red dot. A tap on an unlocked card carries
// the player to that port's screen.
#include <cstdint>
#include <string>

#include "data/config/records/KeyEnums.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class PortInvestPanel;
struct PortInvestComfig;

class PortInvestItem : public Vosk::MonoBase {
  SYS_TYPE(PortInvestItem, "Marovia.PortInvestItem", Vosk::MonoBase)
 public:
  ~PortInvestItem() override;
  std::type_index LifeScopeType() const override;

  void Init(PortInvestPanel* panel, PortType portType, const PortInvestComfig* config);
  // For the card's own port only: the cool-down text, the banner by investment state, the red dot.
  void RefreshTime(PortType portType, const std::string& time);
  void ItemBtnClick();
  engine::RectTransform* GetItemBtnRect() const;

  engine::Ref<engine::Text> TitleText, ItemText, progressText, bannerText, InvestTimeText;
  engine::Ref<engine::Image> portIIcon, banner, Icon, IconBg, progress, PortInvestBg, ItemBtnImage;
  engine::Ref<engine::Button> ItemBtn, bannerBgBtn;
  engine::Ref<engine::GameObject> TagTips;

  // --- what the card shows, read by tests and the runner ---
  PortType Port() const { return _portType; }
  bool IsUnlocked() const { return _unlocked; }
  bool RedDot() const { return _redDot; }
  bool BannerEnabled() const { return _bannerEnabled; }
  // Sprite names by field: "PortInvestBg", "progress", "IconBg", "banner", "Icon", "ItemBtn".
  std::string SpriteOf(const std::string& field) const;
  // Black for a locked port, white otherwise.
  bool PictureBlack() const { return _pictureBlack; }

 private:
  bool HasNextBuildStep(int32_t& cost) const;
  bool BoxReady() const;
  void SetSprite(const engine::Ref<engine::Image>& image, const char* field, const std::string& name, bool common);
  void SetRedDot(bool shown);

  engine::Ref<PortInvestPanel> _panel;
  PortType _portType = PortType::None;
  const PortInvestComfig* _config = nullptr;
  bool _unlocked = false;
  bool _redDot = false;
  bool _bannerEnabled = false;
  bool _pictureBlack = false;
  std::string _sprites[6];
};

}  // namespace Marovia
