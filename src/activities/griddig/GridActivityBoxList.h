#pragma once
// The row of the five level chests: closed ("Lv1" to "Lv5") until earned, then green with a light
// and "Open", then opened with a tick. An open button opens its chest once (the rewards are paid
// at the tap and presented after the chest view); a tap on a chest image previews its rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
namespace skeleton {
class SkeletonGraphic;
}
}  // namespace engine

namespace Marovia {

class ActivityAssetsManager;
class ActivitySaveModel;
class CommonModuleManager;
class OpenGridActivityExecutor;
class OpenGridManager;
struct AddRoleShredInfo;
struct RewardInfo;

class GridActivityBoxList : public Vosk::MonoBase {
  SYS_TYPE(GridActivityBoxList, "Marovia.GridActivityBoxList", Vosk::MonoBase)
 public:
  static constexpr const char* off_lv = "off_lv";
  static constexpr const char* on_lv = "on_lv";
  static constexpr const char* Lv = "Lv";
  static constexpr const char* btn_active_card_normal = "btn_active_card_normal";
  static constexpr const char* btn_active_card_green = "btn_active_card_green";
  static constexpr const char* CashSpName = "img_get_resource_coin_1";
  static constexpr const char* DiamondSpName = "img_get_resource_diamond_1";
  static constexpr const char* FuelSpName = "img_get_resource_gas_1";
  static constexpr const char* CertificateSpName = "img_certificate_more";
  static constexpr const char* InvestSpName = "PIC_port_invest_coin_1";
  static constexpr const char* img_tourist_sherd_ = "img_tourist_sherd_";
  static constexpr const char* img_tourist_sherd_super_256 = "img_tourist_sherd_super_256";

  ~GridActivityBoxList() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::RectTransform> curLevelBg, boxInfo, rewardObj, rewardItemObj;
  std::vector<engine::Ref<engine::Image>> boxImages, boxLight;
  std::vector<engine::Ref<engine::Button>> openBtns, boxImageBtn;
  engine::Ref<engine::skeleton::SkeletonGraphic> xingxing;

  void Init();
  void RefreshUI();
  void BoxRewardInfo(int32_t index);
  void OpenBtnClick(int32_t index);
  engine::Image* BoxImage();
  void AnimaStart();
  engine::TweenPtr OpenBtnsAnima(float animaScale);
  engine::TweenPtr BoxImageAnima(float animaScale);
  engine::TweenPtr BoxlightAnima(float animaScale);
  engine::TweenPtr CurLevelBgAnima(float animaScale);
  void OnDestroy() override;

  std::string resImgSpName;
  std::shared_ptr<::Marovia::AddRoleShredInfo> AddRoleShredInfo;

  static void DeclareFields(engine::FieldList<GridActivityBoxList>& f);

 private:
  void Resolve();
  engine::Vector3 LevelPlace(int32_t lv) const;

  engine::SequencePtr sequence;
  int32_t animIndex = 0;
  ActivitySaveModel* _saveModel = nullptr;
  ActivityAssetsManager* _assetsManager = nullptr;
  CommonModuleManager* _commonModule = nullptr;
  OpenGridManager* _gridManager = nullptr;
  OpenGridActivityExecutor* _executor = nullptr;
};

}  // namespace Marovia
