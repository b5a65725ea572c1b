#pragma once
// Settings shared by everything below an object: alpha (multiplied down the tree), whether
// selectables are interactable and whether raycasts can hit the graphics. A group with
// ignoreParentGroups stops the groups above it from counting.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  CanvasGroup();
  ~CanvasGroup() override;

  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts_; }

  // Whether the enabled groups on `go` and above let its selectables be used.
  static bool AllowsInteraction(const GameObject* go);
  // The product of the alphas of the enabled groups on `go` and above.
  static float CombinedAlpha(const GameObject* go);


 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
