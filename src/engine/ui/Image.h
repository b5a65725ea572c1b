#pragma once
// A sprite drawn in the rectangle. As a layout element its preferred size is the sprite's size in
// canvas units (pixels / pixelsPerUnit, the sprite's pixels per unit over the canvas's reference
// pixels per unit); sliced and tiled images prefer their border size.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Sprite.h"
#include "runtime/core/EnumNames.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  SYS_ENUM_IN_CLASS(Type, int32_t, Simple = 0, Sliced = 1, Tiled = 2, Filled = 3)
  SYS_ENUM_IN_CLASS(FillMethod, int32_t, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4)
  // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial
  // methods BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3 (Radial180/360: Bottom, Left, Top, Right).
  enum class OriginHorizontal : int32_t { Left = 0, Right = 1 };
  enum class OriginVertical : int32_t { Bottom = 0, Top = 1 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s);
  const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(std::shared_ptr<Sprite> s);
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; SetLayoutDirty(); }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; fillOrigin_ = 0; }
  // Clamped to 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  int32_t fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int32_t v) { fillOrigin_ = v; }
  bool fillCenter() const { return fillCenter_; }
  void SetFillCenter(bool v) { fillCenter_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float v) { pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f; }
  float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }
  bool useSpriteMesh() const { return useSpriteMesh_; }
  void SetUseSpriteMesh(bool v) { useSpriteMesh_ = v; }

  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  // Sizes the rectangle to the sprite's size in canvas units (anchors brought together first).
  void SetNativeSize();

  void CalculateLayoutInputHorizontal() override {}
  void CalculateLayoutInputVertical() override {}
  float minWidth() const override { return 0.0f; }
  float preferredWidth() const override;
  float flexibleWidth() const override { return -1.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredHeight() const override;
  float flexibleHeight() const override { return -1.0f; }
  int32_t layoutPriority() const override { return 0; }

  Image();
  ~Image() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<Image>& f);

 private:
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Sprite> overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  int32_t fillOrigin_ = 0;
  bool fillCenter_ = true;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.0f;
  float alphaHitTestMinimumThreshold_ = 0.0f;
  bool useSpriteMesh_ = false;
};

}  // namespace engine
