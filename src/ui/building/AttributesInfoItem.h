#pragma once
// The staff panel's two-row skill block: each row has its value now and after the next level,
// an icon text and a description, and a light bar that sweeps when the employee levels up.
// The staff panel fills the texts; the block only places them and animates.
#include <array>
#include <cstdint>
#include <string>
#include <typeindex>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T>
class FieldList;
}  // namespace engine

namespace Marovia {

class AttributesInfoItem : public Vosk::MonoBase {
  SYS_TYPE(AttributesInfoItem, "Marovia.AttributesInfoItem", Vosk::MonoBase)
 public:
  static constexpr int32_t Rows = 2;

  ~AttributesInfoItem() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> atLevelText_0, atLevelText_1;
  engine::Ref<engine::Text> nextLevelText_0, nextLevelText_1;
  engine::Ref<engine::Text> attributesDesIcon_0, attributesDesIcon_1;
  engine::Ref<engine::Text> attributesDes_0, attributesDes_1;
  engine::Ref<engine::Image> image_0, image_1;
  engine::Ref<engine::RectTransform> effecLight_0, effecLight_1;
  engine::Ref<engine::RectTransform> nextObj0, nextObj1;

  // Current values and arrows are shown only below the maximum level.
  void HideAtText(bool isMaxLv);
  // Row 0 or 1; any other index is ignored.
  void SetAtText(const std::string& value, int32_t index);
  void SetNextText(const std::string& value, int32_t index);
  // Hides row 1's next-value group and its light bar.
  void HideRefuseRestText();
  void SetSkillDesc();
  // The icon text and description of row 1 for a non-zero index, of row 0 for 0.
  void SetAttributexsText(const std::string& emoji, const std::string& staff, int32_t index);
  // The level-up sweep; a manager's second icon text does not pulse.
  void UpLevelAnima(EmployeeType eType);

  const engine::SequencePtr& Anima() const { return _uplevelAnima; }

  static void DeclareFields(engine::FieldList<AttributesInfoItem>& f);

 protected:
  void OnDestroy() override;

 private:
  engine::Text* At(int32_t row) const { return row == 0 ? atLevelText_0.Get() : atLevelText_1.Get(); }
  engine::Text* Next(int32_t row) const { return row == 0 ? nextLevelText_0.Get() : nextLevelText_1.Get(); }
  engine::Text* Icon(int32_t row) const { return row == 0 ? attributesDesIcon_0.Get() : attributesDesIcon_1.Get(); }
  engine::RectTransform* Light(int32_t row) const { return row == 0 ? effecLight_0.Get() : effecLight_1.Get(); }

  engine::SequencePtr _uplevelAnima;
};

}  // namespace Marovia
