#include "ReportSaving.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageSystem.h"

namespace runner {

void SavingReport::Poll() {
  Vosk::StorageSystem* storage = storage_.Get();
  if (!storage) return;
  // The storage tells when its writes start or stop failing: the state is looked up only then
  // (and for another storage).
  if (storage != listened_ || storage_.drops() != drops_) {
    listened_ = storage;
    drops_ = storage_.drops();
    told_ = true;
    changed_ = Vosk::OnSavingWorksChanged(*storage, [this](bool) { told_ = true; });
  }
  if (!told_) return;
  told_ = false;
  const bool failing = Vosk::SavingFails(*storage);
  if (failing == failing_) return;
  failing_ = failing;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (failing)
    std::printf("marovia: %.2f s saving: fails (the disk takes no writes); the progress waits to be written\n", t);
  else
    std::printf("marovia: %.2f s saving: works again; the progress that waited is written\n", t);
}

}  // namespace runner
