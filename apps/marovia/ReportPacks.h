#pragma once
// The runner's content-pack lines: the loading panel's download progress as the player reads it,
// each time it passes a tenth of the download and at its end ("loading panel download 100 % (bar
// 50.00%)": the download fills the bar's first half), and each pack that arrives ("content pack
// Remote_Port arrived"), on the loading panel or in the background.
#include <string>

#include "engine/core/Ref.h"
#include "framework/scope/ScopeBinding.h"

namespace Marovia {
class LoadingPanel;
}  // namespace Marovia

namespace runner {

class PacksReport {
 public:
  void Poll();

 private:
  Vosk::ScopeBinding listenedTo_{"runner pack report"};  // the main scope whose pack manager reports here
  engine::Ref<Marovia::LoadingPanel> panel_;  // found once while the game loads
  std::string shown_;
  int step_ = -1;
};

}  // namespace runner
