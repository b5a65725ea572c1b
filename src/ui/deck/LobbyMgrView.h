#pragma once
// The lobby manager's seat at a service centre: the empty seat, or the manager's head with its
// stored rent, the advert time left, the full look and the free-hire tip. The manager's rules are
// the lobby manager service's; the seat only shows its record.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Marovia {

class LobbyManager;
class NumMeshRenderer;
class ScaleButton2D;
class SpriteMeshRenderer;
struct LobbyMgrSaveData;

class LobbyMgrView : public engine::MonoBehaviour {
 public:
  LobbyMgrView();
  ~LobbyMgrView() override;

  engine::Ref<ScaleButton2D> notSetBtn, headBtn;
  engine::Ref<engine::GameObject> progressCon, maxCon, enMaxImg, cnMaxImg, tips, headCon, coinIcon;
  engine::Ref<SpriteMeshRenderer> headBg;
  std::shared_ptr<engine::Sprite> greenBgSp, yellowHeadBg;
  engine::Ref<NumMeshRenderer> timeText, coinText;

  // One tap handler serves both buttons.
  void Init(LobbyManager* lobbyManager, LobbyMgrSaveData* data, std::function<void()> onClick);
  void RefreshUI();
  // The advert time left, "mm:ss".
  void SetProgress(const std::string& timeStr);

 private:
  LobbyManager* _lobbyManager = nullptr;
  LobbyMgrSaveData* _data = nullptr;
  std::function<void()> _onClick;
};

}  // namespace Marovia
