#pragma once
// The ship's skins: which the player owns, which is worn, the state a skin shows in the skin list,
// the granting of a new skin and what changes when the worn skin changes (music and hull). The
// skin record is the save model's; this manager only changes it through its rules.
#include <cstdint>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/AbstractRoles.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

class HalloweenModelManager;
class MaroviaSaveModel;
class IAnalytics;
struct MaroviaSkinConfig;
struct MaroviaSkinSaveData;

// The state of a skin in the skin list.
SYS_ENUM(MaroviaSkinStatus, int32_t, InUse = 0, Use = 1, Acquire = 2, ActivityNotOpen = 3, ActivityEnd = 4, Lock = 5)

class MaroviaSkinManager : public Vosk::AbstractExecutor {
  SYS_TYPE(MaroviaSkinManager, "Marovia.MaroviaSkinManager", Vosk::AbstractExecutor)
 public:
  using SkinType = MaroviaCommon::MaroviaSkinType;

  ~MaroviaSkinManager() override;
  void OnInit() override;
  using AbstractExecutor::InvokeReturn;
  void Invoke(int32_t, const sys::Args&) override {}
  std::any InvokeReturn(int32_t, std::any, const sys::Args&) override { return std::any(); }

  bool IsOwn(SkinType type) const;
  MaroviaSkinStatus QueryStatus(const MaroviaSkinConfig& config) const;
  // The worn skin is the original one and the ship is below level 11.
  bool IsShowShipLvUp() const;
  // Grants a skin once; unless it is a merge gift it is put on at once.
  void AddSkin(SkinType type, MaroviaCommon::PropertyType propertyType, MaroviaCommon::AddPropertyType addType,
               bool isMergeGift);
  void ChangeSkin(SkinType type);
  void SaveData();
  bool IsTakeTurnSkinStart() const;
  void StartAuroraSkin();
  void StartHallowmas();
  void StartFrog();
  void StartChristmas();

 private:
  MaroviaSkinSaveData* _skinData() const;
  int32_t Level() const;
  void PutOn(SkinType type);
  void StartSkinGift(SkinType skin, GiftType gift);

  MaroviaSaveModel* saveModel_ = nullptr;
  IAnalytics* track_ = nullptr;
  HalloweenModelManager* halloween_ = nullptr;
};

}  // namespace Marovia
