#pragma once
// The connect-the-wires game: five plugs and five jacks of the five colours, each row in its own
// random order, each colour with one of two plug shapes. The player drags a plug (its wire
// following) onto the jack of its colour; each connection lights a segment of the card's power
// bar and the fifth ends the game. Also the colour palette view, which no event opens.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/EventInterfaces.h"
#include "engine/routine/Routine.h"
#include "events/guestgame/GuestGameTypes.h"
#include "framework/scope/MonoBase.h"
#include "runtime/collections/Dictionary.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Marovia {

class GuestGameManager;
class GuestGameUIExecutor;
class IngredientItem;

class ConnectTheWiresPlug : public Vosk::MonoBase {
  SYS_TYPE(ConnectTheWiresPlug, "Marovia.ConnectTheWiresPlug", Vosk::MonoBase)
 public:
  ~ConnectTheWiresPlug() override;
  std::type_index LifeScopeType() const override;
  void Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  void ShowPlugCon(bool show);
  void ResetPlugCon();
  ConnectTheWiresStyle Style() const { return style_; }
  ConnectTheWiresColor PlugColor() const { return colour_; }

  engine::Ref<engine::Image> baseImg;
  engine::Ref<engine::Image> plug1Img;
  engine::Ref<engine::Image> plug2Img;
  engine::Ref<engine::RectTransform> plugCon;
  engine::Ref<engine::Transform> LinePoint;
  bool CompleteMark = false;

 private:
  ConnectTheWiresStyle style_ = ConnectTheWiresStyle::Style1;
  ConnectTheWiresColor colour_ = ConnectTheWiresColor::Blue;
};

class ConnectTheWiresJack : public Vosk::MonoBase {
  SYS_TYPE(ConnectTheWiresJack, "Marovia.ConnectTheWiresJack", Vosk::MonoBase)
 public:
  ~ConnectTheWiresJack() override;
  std::type_index LifeScopeType() const override;
  void Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  // The plug sits in the jack.
  void CompleteUI();
  ConnectTheWiresColor JackColor() const { return colour_; }
  ConnectTheWiresStyle Style() const { return _style; }
  engine::Transform* LinePoint() const;

  engine::Ref<engine::GameObject> jackCon1;
  engine::Ref<engine::GameObject> jackCon2;
  engine::Ref<engine::Image> jack1Img;
  engine::Ref<engine::Image> plug1Img;
  engine::Ref<engine::Image> jack1MaskImg;
  engine::Ref<engine::Image> jack2Img;
  engine::Ref<engine::Image> plug2Img;
  engine::Ref<engine::Image> jack2MaskImg;
  engine::Ref<engine::Transform> linePoint1;
  engine::Ref<engine::Transform> linePoint2;

 private:
  ConnectTheWiresColor colour_ = ConnectTheWiresColor::Blue;
  ConnectTheWiresStyle _style = ConnectTheWiresStyle::Style1;
};

// A wire: stretched from its own position to a target and turned towards it.
class ConnectTheWiresLine : public Vosk::MonoBase {
  SYS_TYPE(ConnectTheWiresLine, "Marovia.ConnectTheWiresLine", Vosk::MonoBase)
 public:
  ~ConnectTheWiresLine() override;
  std::type_index LifeScopeType() const override;
  void RefreshLine(const engine::Transform* target);
  // The wire's length and its turn about z (degrees) from a start p to a target t.
  static float Length(float px, float py, float tx, float ty);
  static float Angle(float px, float py, float tx, float ty);

  engine::Ref<engine::RectTransform> line;
};

// The plug under the finger.
class ConnectTheWiresPlugDragItem : public Vosk::MonoBase {
  SYS_TYPE(ConnectTheWiresPlugDragItem, "Marovia.ConnectTheWiresPlugDragItem", Vosk::MonoBase)
 public:
  ~ConnectTheWiresPlugDragItem() override;
  std::type_index LifeScopeType() const override;
  void Init(ConnectTheWiresStyle style, ConnectTheWiresColor colour);
  // Turns the stub against the wire's start.
  void RefreshLine(const engine::Transform* target);
  static float Angle(float px, float py, float tx, float ty);

  engine::Ref<engine::Image> plug1Img;
  engine::Ref<engine::Image> plug2Img;
  engine::Ref<engine::RectTransform> line;
  engine::Ref<engine::Transform> LinePoint;
};

class ConnectTheWiresView : public Vosk::MonoBase,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
  SYS_TYPE(ConnectTheWiresView, "Marovia.ConnectTheWiresView", Vosk::MonoBase)
 public:
  static constexpr float Style1TopMargin = 140.0f;
  static constexpr float Style2TopMargin = 225.0f;

  ~ConnectTheWiresView() override;
  std::type_index LifeScopeType() const override;

  void Init();
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void RefreshStatus();

  // The drag item's place for a local point of a view rectangle [xMin, xMax] x [yMin, yMax].
  static engine::Vector2 ClampPoint(engine::Vector2 point, float xMin, float xMax, float yMin, float yMax,
                                    ConnectTheWiresStyle style);

  const std::vector<engine::Ref<ConnectTheWiresPlug>>& AllPlugs() const { return _allPlugs; }
  std::vector<ConnectTheWiresJack*> Jacks() const;
  ConnectTheWiresLine* LineOf(const ConnectTheWiresPlug* plug) const;
  ConnectTheWiresPlug* DragPlug() const { return _dragPlug.Get(); }
  int32_t CompleteNum() const { return _completeNum; }

  engine::Ref<engine::Transform> plugCon;
  engine::Ref<engine::Transform> jackCon;
  engine::Ref<engine::Transform> lineCon;
  engine::Ref<engine::GameObject> plugObj;
  engine::Ref<engine::GameObject> jackObj;
  engine::Ref<engine::GameObject> lineObj;
  engine::Ref<ConnectTheWiresPlugDragItem> plugDragItem;

 private:
  engine::Routine MakeLines();

  GuestGameUIExecutor* _executor = nullptr;
  std::vector<ConnectTheWiresColor> _colors;
  std::vector<std::pair<ConnectTheWiresColor, ConnectTheWiresStyle>> _styleDic;
  std::vector<engine::Ref<ConnectTheWiresPlug>> _allPlugs;
  std::vector<std::pair<engine::Ref<ConnectTheWiresPlug>, engine::Ref<ConnectTheWiresLine>>> _lineDic;
  engine::Ref<ConnectTheWiresPlug> _dragPlug;
  int32_t _completeNum = 0;
};

// The order card: the power bar's segments.
class ConnectTheWiresTarget : public Vosk::MonoBase {
  SYS_TYPE(ConnectTheWiresTarget, "Marovia.ConnectTheWiresTarget", Vosk::MonoBase)
 public:
  ~ConnectTheWiresTarget() override;
  std::type_index LifeScopeType() const override;
  void Refresh(int32_t completeCount);

  engine::Ref<engine::Transform> powerRect;
};

// The colour palette (no event opens it): no rules beyond collecting its buttons and ending.
class ColorPaletteView : public Vosk::MonoBase {
  SYS_TYPE(ColorPaletteView, "Marovia.ColorPaletteView", Vosk::MonoBase)
 public:
  ~ColorPaletteView() override;
  std::type_index LifeScopeType() const override;
  void Init();
  void StartGame() {}
  void EndActivity();

  engine::Ref<engine::Transform> ingredientCon;
  engine::Ref<engine::Transform> PlateCon;
  std::vector<engine::Ref<IngredientItem>> ingredientBtns;
  int32_t ingredientIndex = 0;

 private:
  GuestGameManager* _manager = nullptr;
  GuestGameUIExecutor* _executor = nullptr;
};

}  // namespace Marovia
