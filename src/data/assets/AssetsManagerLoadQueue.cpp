// The start-up load's queues of core atlases, start-up templates and the current skin.
#include <memory>
#include <string>
#include <vector>

#include "common/audio/AudioManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/SkinPrefabNames.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/templates/Template.h"
#include "framework/res/ResSubSystem.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

namespace {

using TemplateRef = engine::Ref<engine::Template>;
using TemplateList = std::vector<TemplateRef>;

}  // namespace

// Queues one load for each row of the table below and returns without waiting; the callbacks store
// the results. resSubSystem must be set, which LoadAllAssets checks before it calls this.
void AssetsManager::QueueCoreAtlases() {
  using Field = engine::Ref<engine::SpriteAtlas> AssetsManager::*;
  // Pairs an atlas name with the manager's member that receives it. A pointer to member lets a
  // single callback serve all the rows, so a new core atlas needs only a new row.
  struct Core {
    const char* name;
    Field field;  // null: appended to AllSprite
  };
  static const Core cores[] = {
      {"FacilityIconAtlas", &AssetsManager::_facilityIconAtlas},
      {"MaroviaBodyUIAtlas", nullptr},
      {"CommonResAtlas", &AssetsManager::_commonResAtlas},
      {"VisitorPopHead", &AssetsManager::_visitorPopHeadAtlas},
      {"NewEventAtlas", &AssetsManager::NewEventAtlas},
      {"VisitorSherd", &AssetsManager::VisitorSherd},
      {"MergePropIconAtlas", &AssetsManager::MergePropIconAtlas},
      {"MissionUIAtlas", &AssetsManager::MissionUIAtlas},
  };
  // A result can arrive after the manager is gone. The callback tests this reference before it
  // touches any member.
  engine::Ref<AssetsManager> alive(this);
  for (const Core& core : cores) {
    Field field = core.field;
    resSubSystem->LoadAssetAsync<engine::SpriteAtlas>(
        sys::Format(CoreAtlasPath, core.name), [this, alive, field](engine::Ref<engine::SpriteAtlas> atlas) {
          if (!alive) return;
          // A failed load writes null into its own field, so readers of these fields must test
          // them. AllSprite gets no entry for a failed load.
          if (field) {
            this->*field = atlas;
          } else if (atlas) {
            AllSprite.push_back(atlas);
          }
        });
  }
}

// Queues the templates and sounds of the start. A callback with a single template stores it
// directly, and a group goes to its handler as a list. Only the ship and its body are noted here
// as required, so a failure in another of these loads is not recorded by this method.
void AssetsManager::QueueStartupTemplates() {
  engine::Ref<AssetsManager> alive(this);
  // One shared test for the callbacks below, which call it before using the manager.
  auto live = [alive] { return alive.Get() != nullptr; };

  // The intro film only for a player who has not seen it.
  const bool plotSeen = _saveModel && _saveModel->TutorialData && _saveModel->TutorialData->Plot;
  // With no save model or no tutorial data the plot counts as unseen, so the film is loaded.
  if (!plotSeen) {
    resSubSystem->LoadAssetAsync<engine::Template>(NightSceneFilmPath, [this, live](TemplateRef t) {
      if (live()) _plotPrefab = t;
    });
  }
  resSubSystem->LoadAssetsAsync<engine::Template>("SpecialScenery", [this, live](TemplateList list) {
    if (live()) OnSpecialSceneryLoaded(list);
  });
  resSubSystem->LoadUIPanel();
  resSubSystem->LoadAssetsAsync<engine::AudioClip>("CommonAudio", [live](std::vector<engine::Ref<engine::AudioClip>> list) {
    if (!live()) return;
    std::vector<engine::AudioClip*> clips;
    for (const auto& c : list) {
      // Null entries are dropped, so LoadClips gets only clips that loaded.
      if (c) clips.push_back(c.Get());
    }
    AudioManager::LoadClips(clips);
  });
  resSubSystem->LoadAssetsAsync<engine::Template>("ViewPrefabs", [this, live](TemplateList list) {
    if (live()) OnViewPrefabsLoaded(list);
  });
  resSubSystem->LoadAssetsAsync<engine::Template>("PersonPrefabs", [this, live](TemplateList list) {
    if (live()) OnPersonPrefabsLoaded(list);
  });
  // The ship and its body are what the scene is built from: without them the start stops.
  resSubSystem->LoadAssetAsync<engine::Template>(MaroviaShipPrefabPath, [this, live](TemplateRef t) {
    if (!live()) return;
    MaroviaShipPrefab = t;
    // The failure is only noted here. FinishStartupLoad acts on it once the queue has ended, so
    // that one message names every failed item.
    if (!t) NoteRequiredFailure(MaroviaShipPrefabPath);
  });
  resSubSystem->LoadAssetAsync<engine::Template>(MaroviaBodyPrefabPath, [this, live](TemplateRef t) {
    if (!live()) return;
    MaroviaBodyPrefab = t;
    if (!t) NoteRequiredFailure(MaroviaBodyPrefabPath);
  });
}

void AssetsManager::QueueCurrentSkin() {
  using mc::MaroviaSkinType;
  // The names dictionary decides which skins can be shown. It must hold Original, the value used
  // when there is no save record or the saved skin has no template, because At is called without a
  // further check.
  const auto& names = SkinPrefabNames::MaroviaSkinPrefabNameDic();
  MaroviaSkinType curSkin = MaroviaSkinType::Original;
  if (_saveModel && _saveModel->MaroviaSkinSaveData) {
    auto& record = *_saveModel->MaroviaSkinSaveData;
    // A saved value without a template (Lock, UnLock) shows the original ship; not saved here.
    if (!names.ContainsKey(record.CurSkin)) record.CurSkin = MaroviaSkinType::Original;
    curSkin = record.CurSkin;
  }
  engine::Ref<AssetsManager> alive(this);
  resSubSystem->LoadAssetAsync<engine::Template>(
      sys::Format(SkinPrefabPath, names.At(curSkin)), [this, alive, curSkin](TemplateRef t) {
        // A failed skin load is dropped without a note, so it does not stop the start.
        if (alive && t) OnMaroviaSkinLoaded(curSkin, t);
      });
}

}  // namespace Marovia
