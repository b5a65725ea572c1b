/*
 * Mirrors one manager record onto a seat's buttons, icons and texts. Init keeps plain pointers to
 * the service and the record, so both must outlive the view. RefreshUI reads the record afresh on
 * each call and switches each part on or off, so nothing lingers from the state before.
 * SetProgress writes only the time text and changes no visibility.
 */
#include "ui/deck/LobbyMgrView.h"

#include "common/utils/Utils.h"
#include "data/records/FeatureRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "ui/UiShown.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/hud/common/NumMeshRenderer.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

LobbyMgrView::LobbyMgrView() = default;
LobbyMgrView::~LobbyMgrView() = default;

void LobbyMgrView::Init(LobbyManager* lobbyManager, LobbyMgrSaveData* data, std::function<void()> onClick) {
  _lobbyManager = lobbyManager;
  _data = data;
  _onClick = std::move(onClick);
  engine::Ref<LobbyMgrView> self(this);
  // Either button may be unlinked. The handlers look up _onClick when tapped, through a Ref that
  // guards against the view being gone.
  for (ScaleButton2D* b : {notSetBtn.Get(), headBtn.Get()}) {
    if (b) b->Init([self] {
        if (LobbyMgrView* v = self.Get(); v && v->_onClick) v->_onClick();
      });
  }
}

void LobbyMgrView::RefreshUI() {
  if (!_data) return;
  const LobbyMgrState state = _data->State;
  if (NumMeshRenderer* t = coinText.Get()) t->SetText(_data->StorageCash.ToString());
  // The two buttons exclude each other: None shows the empty seat, all other states the head.
  if (notSetBtn) notSetBtn->gameObject()->SetActive(state == LobbyMgrState::None);
  if (headBtn) headBtn->gameObject()->SetActive(state != LobbyMgrState::None);
  SetActive(progressCon, state == LobbyMgrState::AD);
  SetActive(tips, !_data->UseFree);
  const bool cn = Utils::IsChinese();
  SetActive(cnMaxImg, cn);
  SetActive(enMaxImg, !cn);
  // In WaitReceive the coin takes the head's place.
  SetActive(headCon, state != LobbyMgrState::WaitReceive);
  SetActive(coinIcon, state == LobbyMgrState::WaitReceive);
  // A full store turns the background yellow in any state, but the max mark needs Owned too: a
  // full store in AD gives yellow without the mark.
  const bool full = _lobbyManager && _lobbyManager->IsStoreCoinCountMax(*_data);
  if (SpriteMeshRenderer* bg = headBg.Get()) bg->SetTexture(full ? yellowHeadBg : greenBgSp);
  SetActive(maxCon, full && state == LobbyMgrState::Owned);
}

void LobbyMgrView::SetProgress(const std::string& timeStr) {
  if (NumMeshRenderer* t = timeText.Get()) t->SetText(timeStr);
}

ENGINE_COMPONENT_FIELDS(LobbyMgrView, "LobbyMgrView", [](engine::FieldList<LobbyMgrView>& f) {
  f.Link("notSetBtn", &LobbyMgrView::notSetBtn);
  f.Link("headBtn", &LobbyMgrView::headBtn);
  f.Link("progressCon", &LobbyMgrView::progressCon);
  f.Link("maxCon", &LobbyMgrView::maxCon);
  f.Link("enMaxImg", &LobbyMgrView::enMaxImg);
  f.Link("cnMaxImg", &LobbyMgrView::cnMaxImg);
  f.Link("tips", &LobbyMgrView::tips);
  f.Link("headCon", &LobbyMgrView::headCon);
  f.Link("coinIcon", &LobbyMgrView::coinIcon);
  f.Link("headBg", &LobbyMgrView::headBg);
  f.Value("greenBgSp", &LobbyMgrView::greenBgSp);
  f.Value("yellowHeadBg", &LobbyMgrView::yellowHeadBg);
  f.Link("timeText", &LobbyMgrView::timeText);
  f.Link("coinText", &LobbyMgrView::coinText);
});

}  // namespace Marovia
