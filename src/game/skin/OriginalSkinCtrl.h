#pragma once
// The base hull, which grows with the ship level: its pieces for levels up to 3, 4 to 9 and 10 on.
// A piece gets its sprite the first time it is shown.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace Marovia {

class AssetsManager;
class MaroviaSaveModel;
class SpriteMeshRenderer;

class OriginalSkinCtrl : public Vosk::MonoBase {
  SYS_TYPE(OriginalSkinCtrl, "Marovia.OriginalSkinCtrl", Vosk::MonoBase)
 public:
  ~OriginalSkinCtrl() override;
  std::type_index LifeScopeType() const override;

  // Once: takes the services and names each piece's sprite.
  void Init();
  void Refresh();
  void SetSkinSp(const std::vector<SpriteMeshRenderer*>& pieces);

  engine::Ref<SpriteMeshRenderer> c1_lv1, c1_lv3, c2_lv1, c2_lv2, c2_lv3, f_lv1;

 private:
  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  std::set<std::string> _skinMarkSet;
  std::map<std::string, std::string> _skinSpNameDic;
};

}  // namespace Marovia
