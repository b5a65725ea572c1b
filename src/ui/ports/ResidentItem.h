#pragma once
// One candidate of the resident panel: head, stars, rent and stay, marked when it is the room's
// resident, lives in another room or is selected. Id 0 is the placeholder shown when every
// candidate lives elsewhere.
#include <functional>
#include <memory>
#include <string>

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

class AssetsManager;
struct BuildingConfig;
struct SolicitingVisitorInfo;

class ResidentItem : public Vosk::MonoBase {
  SYS_TYPE(ResidentItem, "Marovia.ResidentItem", Vosk::MonoBase)
 public:
  using SelectAction = std::function<void(const std::shared_ptr<SolicitingVisitorInfo>&)>;

  ~ResidentItem() override;
  std::type_index LifeScopeType() const override;
  void Start() override;

  void Init(const BuildingConfig* bConfig, std::shared_ptr<SolicitingVisitorInfo> info, AssetsManager* assetsManager,
            SelectAction action);
  void ShowMark();
  void OnClick();

  // "img_resident_list_card_head_level_{0}" with the level for 1 to 3, else 4.
  static std::string HeadBgName(int32_t level);

  engine::Ref<engine::Image> Icon, comparisonIcon, headBgImg;
  engine::Ref<engine::GameObject> starList, inUse, selectFrame, visitorBg, addBg, homeIcon;
  engine::Ref<engine::Text> coinText, timeText;
  engine::Ref<engine::RectTransform> time, coinNum, coinBgCon;
  engine::Ref<engine::Button> btn;

  // --- what the entry shows ---
  const std::shared_ptr<SolicitingVisitorInfo>& Info() const { return _info; }
  const std::string& HeadBg() const { return _headBg; }
  const std::string& ComparisonSprite() const { return _comparison; }
  const std::string& RentText() const { return _rent; }
  const std::string& StayText() const { return _stay; }
  float HeadAlpha() const { return _headAlpha; }
  float IconAlpha() const { return _iconAlpha; }

 private:
  std::shared_ptr<SolicitingVisitorInfo> _info;
  const BuildingConfig* _bConfig = nullptr;
  AssetsManager* _assets = nullptr;
  SelectAction _action;
  std::string _headBg, _comparison, _rent, _stay;
  float _headAlpha = 1.0f;
  float _iconAlpha = 1.0f;
};

}  // namespace Marovia
