/*
 * Puts the hull of the saved skin into the scene and matches the foredeck, doors and splash to it.
 * Init gathers the services and the container map, then SetSkinByType reads the current skin and
 * passes it to ApplySkin, a coroutine that waits for the template. A hull is instantiated at most
 * once per skin after an Init; later calls just switch containers and dress the ship again. A skin
 * change therefore has to reach the save record before SetSkinByType is called.
 */
#include "game/skin/MaroviaSkin.h"

#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/Template.h"
#include "engine/templates/FieldList.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "game/skin/OriginalSkinCtrl.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(MaroviaSkin, "MaroviaSkin", [](engine::FieldList<MaroviaSkin>& f) {
  f.Link("OriginalCon", &MaroviaSkin::OriginalCon);
  f.Link("XmasCon", &MaroviaSkin::XmasCon);
  f.Link("AuroraCon", &MaroviaSkin::AuroraCon);
  f.Link("HallowmasCon", &MaroviaSkin::HallowmasCon);
  f.Link("FrogCon", &MaroviaSkin::FrogCon);
  f.Link("hallowmas2024Con", &MaroviaSkin::hallowmas2024Con);
  f.Link("foredeckCon", &MaroviaSkin::foredeckCon);
  f.Value("normalLDoorSp", &MaroviaSkin::normalLDoorSp);
  f.Value("normalRDoorSp", &MaroviaSkin::normalRDoorSp);
  f.Value("hallowmasLDoorSp", &MaroviaSkin::hallowmasLDoorSp);
  f.Value("hallowmasRDoorSp", &MaroviaSkin::hallowmasRDoorSp);
  f.Link("leftDoor1", &MaroviaSkin::leftDoor1);
  f.Link("rightDoor1", &MaroviaSkin::rightDoor1);
  f.Link("leftDoor2", &MaroviaSkin::leftDoor2);
  f.Link("rightDoor2", &MaroviaSkin::rightDoor2);
  f.Link("waveFront", &MaroviaSkin::waveFront);
  f.Link("waveBack", &MaroviaSkin::waveBack);
});

using engine::Vector3;
using S = MaroviaCommon::MaroviaSkinType;

MaroviaSkin::~MaroviaSkin() = default;

std::type_index MaroviaSkin::LifeScopeType() const { return Vosk::GameScopeType(); }

// Skins without their own case, such as Original, Xmas and BreakIce, share the default placement.
// The stern splash has no scale here and keeps the one it has.
MaroviaSkin::SplashPlacement MaroviaSkin::Splash(SkinType skinType) {
  switch (skinType) {
    case S::Hallowmas:
      return {{1.73f, 1.74f, 1.0f}, {1.27f, -4.94f, -0.00003f}, {3.66f, -2.03f, -0.00001f}};
    case S::Frog:
      return {{1.69f, 1.70f, 1.0f}, {1.15f, -4.24f, -0.00003f}, {4.04f, -1.21f, -0.00001f}};
    case S::Halloween2024:
      return {{1.82f, 1.83f, 1.0f}, {-0.09f, -5.02f, -0.00003f}, {3.66f, -2.03f, -0.00001f}};
    default:
      return {{1.34f, 1.35f, 1.0f}, {1.82f, -3.70f, -0.00003f}, {1.39f, -3.66f, -0.00001f}};
  }
}

bool MaroviaSkin::ShowsForedeck(SkinType skinType) {
  return skinType != S::Hallowmas && skinType != S::Frog && skinType != S::Halloween2024;
}

bool MaroviaSkin::HasHalloweenDoors(SkinType skinType) {
  return skinType == S::Hallowmas || skinType == S::Halloween2024;
}

void MaroviaSkin::Init() {
  if (thisScope_) {
    _assets = thisScope_->Get<AssetsManager>(false);
    _saveModel = thisScope_->Get<MaroviaSaveModel>(false);
  }
  _setSkinTypes.clear();
  // The map must be filled before SetSkinByType runs, because ApplySkin looks up the container in
  // it and ShowSkinCon walks it.
  _skinConDic = {{S::Original, OriginalCon}, {S::Xmas, XmasCon},   {S::BreakIce, AuroraCon},
                 {S::Hallowmas, HallowmasCon}, {S::Frog, FrogCon}, {S::Halloween2024, hallowmas2024Con}};
  (void)SetSkinByType();
}

engine::Task<void> MaroviaSkin::SetSkinByType() {
  // Without a save model or skin record the ship wears Original. The value is fixed at this point,
  // so a change to the record during loading needs another call.
  const SkinType current =
      _saveModel && _saveModel->MaroviaSkinSaveData ? _saveModel->MaroviaSkinSaveData->CurSkin : S::Original;
  return RunTask(ApplySkin(current));
}

engine::Task<void> MaroviaSkin::ApplySkin(SkinType s) {
  if (!_setSkinTypes.count(s)) {
    // Marked before the co_await, so that a second call for the same skin during loading doesn't
    // instantiate another hull.
    _setSkinTypes.insert(s);
    engine::Ref<engine::Template> prefab;
    if (_assets) prefab = co_await _assets->GetMaroviaSkinPrefab(s);
    auto con = _skinConDic.find(s);
    // Ends early when the template or the container is absent; the previously shown container and
    // its dressing then stay as they are.
    if (!prefab || con == _skinConDic.end() || !con->second) {
      engine::Debug::LogError("No hull for the skin " + sys::EnumToString(s));
      co_return;
    }
    engine::GameObject* instance = prefab->Instantiate(con->second.Get());
    if (s == S::Original && !_originalSkinCtrl) {
      if (auto* ctrl = instance->GetComponentInChildren<OriginalSkinCtrl>(true)) {
        // The scope has to be set before RefreshOriginalSkin, whose Init call takes the save model
        // and assets from it.
        if (thisScope_) ctrl->SetLifeScope(thisScope_);
        _originalSkinCtrl = engine::Ref<OriginalSkinCtrl>(ctrl);
        RefreshOriginalSkin();
      }
    }
    instance->transform()->SetLocalScale(Vector3::one);
    instance->transform()->SetLocalPosition(Vector3::zero);
  }
  // Reached for new and already instantiated hulls alike, so going back to an earlier skin loads
  // nothing.
  ShowSkinCon(s);
  DressSkin(s);
}

void MaroviaSkin::DressSkin(SkinType s) {
  if (foredeckCon) foredeckCon->SetActive(ShowsForedeck(s));
  const bool halloween = HasHalloweenDoors(s);
  for (auto* door : {&leftDoor1, &leftDoor2})
    if (*door) (*door)->SetTexture(halloween ? hallowmasLDoorSp : normalLDoorSp);
  for (auto* door : {&rightDoor1, &rightDoor2})
    if (*door) (*door)->SetTexture(halloween ? hallowmasRDoorSp : normalRDoorSp);
  const SplashPlacement p = Splash(s);
  if (waveFront) {
    waveFront->SetLocalScale(p.frontScale);
    waveFront->SetLocalPosition(p.frontPosition);
  }
  if (waveBack) waveBack->SetLocalPosition(p.backPosition);
}

// Every other container is deactivated in the same pass, so passing a skin that has no container
// hides them all.
void MaroviaSkin::ShowSkinCon(SkinType skinType) {
  for (auto& [type, con] : _skinConDic)
    if (con) con->gameObject()->SetActive(type == skinType);
}

MaroviaSkin::SkinType MaroviaSkin::ShownSkin() const {
  // The child count rules out a container that is active but still has no hull in it.
  for (const auto& [type, con] : _skinConDic)
    if (con && con->gameObject()->activeInHierarchy() && con->childCount() > 0) return type;
  return S::Lock;
}

void MaroviaSkin::RefreshOriginalSkin() {
  if (OriginalSkinCtrl* ctrl = _originalSkinCtrl.Get()) {
    ctrl->Init();
    ctrl->Refresh();
  }
}

}  // namespace Marovia
