#pragma once
// Base of the UI components: a MonoBehaviour on an object whose transform is a RectTransform (one
// is put in place when the object has a plain Transform).
#include "engine/core/MonoBehaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
 public:
  UIBehaviour();
  ~UIBehaviour() override;

  // Active in the hierarchy and enabled.
  virtual bool IsActive() const { return isActiveAndEnabled(); }
  // The object's RectTransform, put in place on first use.
  RectTransform* rectTransform() const;

  void Awake() override;
};

}  // namespace engine
