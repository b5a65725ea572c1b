#pragma once
// The board panel's smaller views: the rules picture (the facility, the board's role and its
// first items) and the maximum-level tip, a text that rises over two equal top-level items
// dropped on each other (each drop its own text, so quick drops rise side by side).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/ObjPool.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/MergeConfigRecords.h"
#include "engine/core/Ref.h"
#include "engine/routine/Task.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AssetsManager;
class Building;
class MergeDrag;
struct GoodsInfo;

class MergeRuleImageBtn : public Vosk::MonoBase {
 public:
  ~MergeRuleImageBtn() override;
  std::type_index LifeScopeType() const override;
  void Init(Building* building);
  // The facility picture of a building type; empty for a type without one.
  static std::string FacilityPicture(mc::BuildingType type);
  // The role the picture shows.
  int32_t Role() const { return role_; }

  static void DeclareFields(engine::FieldList<MergeRuleImageBtn>& f);

  engine::Ref<engine::Image> buildingImage, roleImage, merge1, merge2, merge3, merge4, merge5;

 private:
  engine::Task<void> LoadItems(mc::BuildingType type, std::string prefix);
  AssetsManager* _assetsManager = nullptr;
  int32_t role_ = 0;
};

class BuildingMergeMaxLvTips : public Vosk::MonoBase {
 public:
  static constexpr float TextOriY = 10.0f;
  static constexpr float TextMoveUpDua = 0.3f;
  static constexpr float TextMoveDownDua = 0.25f;
  static constexpr float TextMoveEndDua = 0.15f;
  ~BuildingMergeMaxLvTips() override;
  std::type_index LifeScopeType() const override;
  // Shows the tip over `tarRect`.
  void Show(engine::RectTransform* tarRect);
  void Init();
  void PlayTextAnim();
  engine::Text* PopText();
  void PushText(engine::Text* text);
  void OnDestroy() override;
  // The texts rising now.
  size_t Running() const { return _textSeqs.size(); }

  static void DeclareFields(engine::FieldList<BuildingMergeMaxLvTips>& f);

  engine::Ref<engine::Text> tipsText;
  engine::Ref<engine::Transform> content, tmpCon;

 private:
  std::unique_ptr<ObjPool<engine::Text>> _textPool;
  std::vector<engine::SequencePtr> _textSeqs;
};

}  // namespace Marovia
