#pragma once
// The merge-key counter: the keys held, redrawn on the merge-key relay, counting up or down when
// the change is animated; a tap explains the keys in a toast. Nothing flies to it.
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class Text;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class MergeUnlockKeyBtn : public Vosk::MonoBase {
  SYS_TYPE(MergeUnlockKeyBtn, "Marovia.MergeUnlockKeyBtn", Vosk::MonoBase)
 public:
  static constexpr float CountDua = 0.4f;
  static constexpr float CountDelay = 0.5f;
  static constexpr const char* ToastKey = "Merge_des_key";

  ~MergeUnlockKeyBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> keyText;
  engine::Ref<engine::Button> keyBtn;
  // The value last written.
  int32_t InitKeyNum = 0;

  // Subscribes once however often it is called, and draws the value at once.
  void Init(bool isClick);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  // The key count tween.
  void DiamondConAnimation();

  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  int32_t Keys() const;
  void Write(int32_t value);
  MaroviaSaveModel* _saveModel = nullptr;
  bool isClick_ = false;
  engine::TweenerPtr countTween_;
};

}  // namespace Marovia
