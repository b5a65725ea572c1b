#pragma once
// The view in which an opened chest jumps and opens before its rewards are presented. The chest
// opens after its sixth jump or at a tap once jumping; the continuation runs once per opening, at
// the first completed loop of the closing idle, and the view then hides.
#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/Ref.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class GridShowChestView : public Vosk::MonoBase {
  SYS_TYPE(GridShowChestView, "Marovia.GridShowChestView", Vosk::MonoBase)
 public:
  static constexpr int32_t JumpsBeforeOpening = 6;

  ~GridShowChestView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Button> bgBtn;
  engine::Ref<engine::skeleton::SkeletonGraphic> chestSk, lightAnima;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RectTransform> boxImageAnima, rankCon;

  engine::Transform* BoxImageAnimaTran() const;
  engine::Transform* chestSKTran(int32_t rank);
  void StartAnim(int32_t rank, std::function<void()> onComplete);
  void OnBgBtnClick();
  void OnDestroy() override;

  // What the view shows (for tests and the runner).
  int32_t JumpCount() const { return _jumpCount; }
  bool Opening() const { return _canOpenChest; }

  static void DeclareFields(engine::FieldList<GridShowChestView>& f);

 private:
  void OpenChest();
  void Finish();

  int32_t _rank = 0;
  std::function<void()> _onComplete;
  int32_t _jumpCount = 0;
  std::string openBoxName;
  bool _canOpenChest = false;
  bool isClick = false;
  bool _wired = false;
  engine::SequencePtr _sequence;
};

}  // namespace Marovia
