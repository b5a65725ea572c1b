#include "ReportPacks.h"

#include <cstdio>
#include <cstdlib>

#include "FrameGuard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/LoadingPanel.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/core/EnumNames.h"

namespace runner {

void PacksReport::Poll() {
  // The pack manager is asked for once per main scope: its completion event reports from then on.
  auto* main = listenedTo_ ? nullptr : Marovia::GameManager::MainScope();
  auto* packs = main ? main->Get<Marovia::RemoteAssetPackMgr>(false) : nullptr;
  if (packs) {
    listenedTo_.Bind(main, [] {});
    packs->ListenAssetTypeComplete({this, "runner.PacksReport"}, [](Marovia::AssetDeliveryType type) {
      std::printf("marovia: %.2f s content pack %s arrived\n", engine::Time::unscaledTimeAsDouble(),
                  sys::EnumToString(type).c_str());
    });
  }
  // The loading panel downloads only before the game is ready: no search once it is.
  if (runner::FrameGuard::LoadReady()) {
    panel_ = nullptr;
    return;
  }
  if (!panel_) panel_ = engine::FindObjectOfType<Marovia::LoadingPanel>();
  Marovia::LoadingPanel* panel = panel_.Get();
  if (!panel || !panel->NeedDownload() || !panel->progressText) return;
  // The download fills the bar's first half; the loader's share that follows is not its own.
  const std::string text = panel->progressText->text();
  const double percent = std::strtod(text.c_str(), nullptr);
  if (percent > 50.0 + 1e-6) return;
  const int step = static_cast<int>(percent / 5.0 + 1e-6);
  if (step == step_ && text != "50.00%") return;
  if (text == shown_) return;
  step_ = step;
  shown_ = text;
  std::printf("marovia: %.2f s loading panel download %d %% (bar %s)\n", engine::Time::unscaledTimeAsDouble(),
              static_cast<int>(percent * 2.0 + 0.5), text.c_str());
}

}  // namespace runner
