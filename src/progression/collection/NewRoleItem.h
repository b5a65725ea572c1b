#pragma once
// One role of the reveal: the painting, name and earnings bonus; a role the player already had
// turns into its universal shreds (two light flashes, then the shred face with the count).
#include <functional>
#include <memory>
#include <typeindex>

#include "common/records/RewardRecords.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class AssetsManager;
struct VisitorConfig;

class NewRoleItem : public Vosk::MonoBase {
  SYS_TYPE(NewRoleItem, "Marovia.NewRoleItem", Vosk::MonoBase)
 public:
  ~NewRoleItem() override;
  std::type_index LifeScopeType() const override;

  void Init(AssetsManager* assetsManager, std::shared_ptr<NewRoleInfo> roleInfo, const VisitorConfig& vConfig);
  void ShowRoleLight();
  // About 1.9 s; cb runs at its end.
  void PlayConversionAnim(std::function<void()> cb);
  void OnDisable() override;

  const std::shared_ptr<NewRoleInfo>& Info() const { return roleInfo_; }
  bool Converting() const { return conversionSeq_ && conversionSeq_->IsActive(); }

  engine::Ref<engine::Image> headImg;
  engine::Ref<engine::Text> roleNameText;
  engine::Ref<engine::Text> coinText;
  engine::Ref<engine::Text> shredText;
  engine::Ref<engine::Text> universalShredText;
  engine::Ref<engine::RectTransform> roleLightRect;
  engine::Ref<engine::RectTransform> shredLight1;
  engine::Ref<engine::RectTransform> shredLight2;
  engine::Ref<engine::RectTransform> roleCon;
  engine::Ref<engine::RectTransform> shredCon;
  engine::Ref<engine::CanvasGroup> roleNameTextGroup;
  engine::Ref<engine::CanvasGroup> universalShredTextGroup;
  // The shine over the shred face: shown once the conversion has ended.
  engine::Ref<engine::RectTransform> shredShiny;

 private:
  std::shared_ptr<NewRoleInfo> roleInfo_;
  engine::SequencePtr conversionSeq_;
};

}  // namespace Marovia
