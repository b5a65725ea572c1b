#pragma once
// The personal info panel's avatar selector: a grid of every avatar, locked ones first, then the
// available ones of quality 2, then of quality 1; locked avatars only toast. The confirm button is
// green while the current avatar is selected and yellow ("replace") otherwise; replacing stores
// the avatar and refreshes the HUD's. The grid scrolls to the current avatar when it opens.
//
// Template fields (view): those of CommonPopUpView and "scrollRect", "grid" (the padded grid
// content), "itemObj" (a PersonalAvatarItem), "confirmBtn", "confirmText", "bgBtn".
// Item fields: "avatarImg", "btn", "lockCover", "normalFrame", "selectFrame", "tick".
#include <cstdint>
#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/popup/CommonPopUpView.h"
#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Text;
}  // namespace engine
namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class AssetsManager;
class MainUIExecutor;
class UserManager;
struct HeadSculptureConfig;

class PersonalAvatarItem : public Vosk::MonoBase {
  SYS_TYPE(PersonalAvatarItem, "Marovia.PersonalAvatarItem", Vosk::MonoBase)
 public:
  ~PersonalAvatarItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Image> avatarImg;
  engine::Ref<engine::Button> btn;
  engine::Ref<engine::GameObject> lockCover, normalFrame, selectFrame, tick;

  void Init(AssetsManager* assetsManager, const HeadSculptureConfig* config,
            std::function<void(MaroviaCommon::PlayerHeadType)> onClick);
  void Refresh(MaroviaCommon::PlayerHeadType playerHeadType, MaroviaCommon::PlayerHeadType selectHeadType);
  MaroviaCommon::PlayerHeadType Id() const;
  bool Available() const { return _available; }

 private:
  const HeadSculptureConfig* _config = nullptr;
  UserManager* _user = nullptr;
  bool _available = false;
};

class PersonalAvatarSelectView : public CommonPopUpView {
  SYS_TYPE(PersonalAvatarSelectView, "Marovia.PersonalAvatarSelectView", CommonPopUpView)
 public:
  static constexpr const char* GreenBtnBg = "btn_green";
  static constexpr const char* YellowBtnBg = "btn_yellow";

  ~PersonalAvatarSelectView() override;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GridLayoutGroup> grid;
  engine::Ref<PersonalAvatarItem> itemObj;
  engine::Ref<engine::Button> confirmBtn;
  engine::Ref<engine::Text> confirmText;
  engine::Ref<engine::Button> bgBtn;

  void Show(Vosk::ILifeScope* lifeScope, std::function<void()> onClose);
  void OnItemClick(MaroviaCommon::PlayerHeadType headType);
  void OnReplaceBtnClick();
  void OnBgBtnClick();
  void ReadFields(const engine::ComponentFields& fields);

  // The grid's vertical position that brings an item into view: 1 - (|y| - top - h/2) / (content
  // - top - bottom - h), within 0..1; none when the divisor is not positive (a single row).
  static std::optional<float> ScrollPositionFor(float itemY, float itemHeight, float contentHeight, float top,
                                                float bottom);

  const std::vector<const HeadSculptureConfig*>& Order() const { return _order; }
  MaroviaCommon::PlayerHeadType SelectHeadType() const { return _selectHeadType; }
  bool IsHeadEqual() const { return _isHeadEqual; }

 private:
  void RefreshBtn();
  void RefreshItems();
  void ScrollTo(PersonalAvatarItem* item);

  AssetsManager* _assets = nullptr;
  UserManager* _user = nullptr;
  MainUIExecutor* _hud = nullptr;
  std::vector<const HeadSculptureConfig*> _order;
  std::vector<engine::Ref<PersonalAvatarItem>> _items;
  MaroviaCommon::PlayerHeadType _playerHeadType{};
  MaroviaCommon::PlayerHeadType _selectHeadType{};
  bool _isHeadEqual = true;
  std::function<void()> _onClose;
};

}  // namespace Marovia
