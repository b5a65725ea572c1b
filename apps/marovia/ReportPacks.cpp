#include "ReportPacks.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/startup/GameManager.h"
#include "framework/startup/LoadingPanel.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "runtime/core/EnumNames.h"

namespace runner {

void PacksReport::Poll() {
  auto* main = Marovia::GameManager::MainScope();
  auto* packs = main ? main->Get<Marovia::RemoteAssetPackMgr>(false) : nullptr;
  if (packs && !listening_) {
    listening_ = true;
    packs->ListenAssetTypeComplete({this, "runner.PacksReport"}, [](Marovia::AssetDeliveryType type) {
      std::printf("marovia: %.2f s content pack %s arrived\n", engine::Time::unscaledTimeAsDouble(),
                  sys::EnumToString(type).c_str());
    });
  }
  auto* panel = engine::FindObjectOfType<Marovia::LoadingPanel>();
  if (!panel || !panel->NeedDownload() || !panel->progressText) return;
  const std::string text = panel->progressText->text();
  if (text == shown_) return;
  shown_ = text;
  std::printf("marovia: %.2f s loading panel download %s\n", engine::Time::unscaledTimeAsDouble(), text.c_str());
}

}  // namespace runner
