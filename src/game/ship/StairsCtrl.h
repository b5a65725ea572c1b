#pragma once
// The ship's two gangways to the wharf (boarding and leaving): doors that slide open, a landing
// platform and a flight of steps that unfolds behind a moving bottom step. Every sequence is an
// "ANIMKEY" tween started at the game speed, so the game pause stops it and a speed change
// rescales it.
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class ComponentFields;
class MeshRenderer;
}  // namespace engine

namespace Marovia {

class StairsCtrl : public Vosk::MonoBase {
  SYS_TYPE(StairsCtrl, "Marovia.StairsCtrl", Vosk::MonoBase)
 public:
  static constexpr float doorOffsetX = 0.4f;
  static constexpr float doorMoveDua = 0.3f;
  static constexpr float LastStairsMoveDua = 1.0f;
  static constexpr float terraceChildsAlphaDua = 0.3f;
  static constexpr float lastStairsChildsAlphaDua = 0.3f;
  static constexpr const char* LadderSound = "se_Ladder";

  ~StairsCtrl() override;
  std::type_index LifeScopeType() const override;

  void Init();
  void HidetairsUnfold();
  void SetStairsUnfold();
  void SetDoorOpen();
  void LastStairPrepareToExit();
  // Opens the gangways; completeCb runs when the leaving flight has unfolded.
  void EntranceAnim(std::function<void()> completeCb);
  // Closes the gangways; completeCb runs when the doors have closed.
  void ExitAnim(std::function<void()> completeCb);

  engine::Vector3 CalcDoorPos(engine::Transform* door, bool isOpen, bool isLeft) const;

  using Renderers = std::vector<engine::Ref<engine::MeshRenderer>>;
  // Sets the alpha of each renderer's own material to 0, keeping its colour.
  static void SetSpAlphaToZero(const Renderers& childs);
  // Fades every renderer to `endValue` in `dua` seconds together, as the next step of the door sequence.
  void ChildrenAlphaAnim(const Renderers& childs, float endValue, float dua);
  // The renderers of the two terraces and of the two bottom steps, collected by Init.
  const Renderers& TerraceChilds() const { return _terraceChilds; }
  const Renderers& LastStairsChilds() const { return _lastStairsChilds; }

  engine::Ref<engine::Transform> enterDoorLeft, enterDoorRight, exitDoorLeft, exitDoorRight;
  engine::Ref<engine::Transform> enterTerrace, exitTerrace;
  std::vector<engine::Ref<engine::Transform>> enterStairsCon, exitStairsCon;
  engine::Ref<engine::Transform> enterLastStairs, exitLastStairs;


 private:
  using Flight = std::vector<engine::Ref<engine::Transform>>;
  std::shared_ptr<engine::Sequence> NewSequence() const;
  void ShowStairsAnim(bool isUnfold, engine::Transform* lastStairs, const Flight& stairs,
                      std::function<void()> callback);
  void DoorsTo(const std::shared_ptr<engine::Sequence>& seq, bool isOpen);
  void SetActiveAll(const Flight& stairs, bool active);
  void SetStepsAndTerraces(bool active);

  std::map<engine::Transform*, float> _doorOriXDic;
  std::shared_ptr<engine::Sequence> _doorSeq;
  Renderers _terraceChilds, _lastStairsChilds;
};

}  // namespace Marovia
