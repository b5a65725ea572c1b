#pragma once
// The board panel's smaller views in their least form, with the operations the panel routes to
// them: the rules picture and the maximum-level tip.
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class Building;
class MergeDrag;
struct GoodsInfo;

class MergeRuleImageBtn : public Vosk::MonoBase {
 public:
  ~MergeRuleImageBtn() override;
  std::type_index LifeScopeType() const override;
  void Init(Building* building);
};

class BuildingMergeMaxLvTips : public Vosk::MonoBase {
 public:
  ~BuildingMergeMaxLvTips() override;
  std::type_index LifeScopeType() const override;
  // Shows the tip over `rect`.
  void Show(engine::RectTransform* rect);
};

}  // namespace Marovia
