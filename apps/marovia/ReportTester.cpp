/*
 * Prints the property additions that arrive while the tester's executor is shown. A listener on
 * the save model queues them as text in pending_, and Poll prints and clears the queue, so the
 * printed time is that of the poll.
 */
#include "ReportTester.h"

#include <cstdio>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/ModifierExecutor.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace runner {

using namespace Marovia;
namespace mc = MaroviaCommon;

void TesterReport::Poll() {
  auto* save = save_.Get();
  if (!save) return;
  // The remembered pointer keeps the listener from being added again on every poll; a different
  // save model gets its own.
  if (listenedTo_ != save) {
    listenedTo_ = save;
    auto* tester = save_.Scope()->Get<ModifierExecutor>(false);
    save->ListenAddProperty({this, "runner tester"}, [this, tester](mc::PropertyType type, mc::AddPropertyType reason,
                                                                   int32_t value, const std::string&) {
      if (!tester || !tester->IsShown()) return;
      pending_.push_back(sys::EnumToString(type) + " " + sys::Format("{0:N0}", value) + " reason " +
                         sys::EnumToString(reason));
    });
  }
  for (const std::string& grant : pending_)
    std::printf("marovia: %.2f s tester grant: %s\n", engine::Time::unscaledTimeAsDouble(), grant.c_str());
  pending_.clear();
}

}  // namespace runner
