#pragma once
// The hire or upgrade button of a lobby manager in the building panel's upgrade mode: an add,
// upgrade or max icon, on a yellow background when the player can pay the price shown.
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Sprite;
}

namespace Marovia {

class LobbyManager;
class MaroviaSaveModel;
class ScaleButton2D;
class SpriteMeshRenderer;
struct LobbyManagerConfig;
struct LobbyManagerUpgrade;
struct LobbyMgrSaveData;

class LobbyMgrUpgradeView : public Vosk::MonoBase {
 public:
  ~LobbyMgrUpgradeView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<ScaleButton2D> setBtn;
  engine::Ref<SpriteMeshRenderer> bgRenderer, iconRenderer;
  std::shared_ptr<engine::Sprite> greenBgSp, yellowBgSp, addIcon, upgradeIcon, maxIcon;

  void Init(LobbyMgrSaveData* data, const LobbyManagerConfig* config, std::function<void()> onClick);
  void RefreshUI();
  // The price row the button weighs: an owned manager below its maximum pays the next level's
  // row, any other state its current level's row; null without one.
  const LobbyManagerUpgrade* PriceRow() const;

 private:
  bool CanPay(const LobbyManagerUpgrade* row) const;

  LobbyMgrSaveData* _data = nullptr;
  const LobbyManagerConfig* _config = nullptr;
  LobbyManager* _lobbyManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
};

}  // namespace Marovia
