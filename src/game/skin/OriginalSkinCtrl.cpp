/*
 * Shows the pieces of the base hull that fit the ship level. Init must run before Refresh so that
 * the level, the assets and the sprite names are known; Refresh then picks the stage and SetSkinSp
 * activates its pieces, loading a sprite just once per piece name.
 */
#include "game/skin/OriginalSkinCtrl.h"

#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(OriginalSkinCtrl, "OriginalSkinCtrl", [](engine::FieldList<OriginalSkinCtrl>& f) {
  f.Link("c1_lv1", &OriginalSkinCtrl::c1_lv1);
  f.Link("c1_lv3", &OriginalSkinCtrl::c1_lv3);
  f.Link("c2_lv1", &OriginalSkinCtrl::c2_lv1);
  f.Link("c2_lv2", &OriginalSkinCtrl::c2_lv2);
  f.Link("c2_lv3", &OriginalSkinCtrl::c2_lv3);
  f.Link("f_lv1", &OriginalSkinCtrl::f_lv1);
});

OriginalSkinCtrl::~OriginalSkinCtrl() = default;

std::type_index OriginalSkinCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

void OriginalSkinCtrl::Init() {
  // The save model doubles as the mark of a finished Init, so a call made without a scope can be
  // repeated later.
  if (_saveModel) return;
  _skinMarkSet.clear();
  if (thisScope_) {
    _saveModel = thisScope_->Get<MaroviaSaveModel>(false);
    _assetsManager = thisScope_->Get<AssetsManager>(false);
  }
  _skinSpNameDic.clear();
  for (const auto* piece : {&c1_lv1, &c1_lv3, &c2_lv1, &c2_lv2, &c2_lv3, &f_lv1})
    if (*piece) {
      const std::string& name = (*piece)->gameObject()->name();
      // The key is the scene object's name, not the field's: an object called c1_lv1 gets the
      // sprite name OriginalSkin_c1_lv1.
      _skinSpNameDic[name] = "OriginalSkin_" + name;
    }
}

void OriginalSkinCtrl::Refresh() {
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 1;
  auto hide = [](std::initializer_list<const engine::Ref<SpriteMeshRenderer>*> pieces) {
    for (const auto* p : pieces)
      if (*p) (*p)->gameObject()->SetActive(false);
  };
  // Level 3 still uses the first stage. Level 4 keeps c1_lv1 but replaces c2_lv1 with c2_lv2, and
  // level 10 replaces both. The last branch hides the pieces of both earlier stages, so a jump
  // from 3 to 10 works too.
  if (lv <= 3) {
    SetSkinSp({f_lv1.Get(), c1_lv1.Get(), c2_lv1.Get()});
  } else if (lv <= 9) {
    hide({&f_lv1, &c2_lv1});
    SetSkinSp({c1_lv1.Get(), c2_lv2.Get()});
  } else {
    hide({&f_lv1, &c1_lv1, &c2_lv1, &c2_lv2});
    SetSkinSp({c1_lv3.Get(), c2_lv3.Get()});
  }
}

void OriginalSkinCtrl::SetSkinSp(const std::vector<SpriteMeshRenderer*>& pieces) {
  for (SpriteMeshRenderer* piece : pieces) {
    // A piece that isn't linked arrives as null.
    if (!piece) continue;
    piece->gameObject()->SetActive(true);
    const std::string& name = piece->gameObject()->name();
    // Pieces are marked by name, so those shown before come back active with the sprite they
    // already have.
    if (!_skinMarkSet.insert(name).second) continue;
    auto sprite = _skinSpNameDic.find(name);
    if (sprite != _skinSpNameDic.end() && _assetsManager)
      piece->SetTexture(_assetsManager->GetOriginalSkinSprite(sprite->second));
  }
}

}  // namespace Marovia
