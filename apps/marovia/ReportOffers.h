#pragma once
// The offers once the HUD has handed the offer manager the game scope: the entrances shown and the
// state of every round at load-ready, each change after, and every minute the time left of each
// running offer, read from its end date (the report asks no query, so it ends nothing); and how
// many products the purchase flow registered with the store once the launch flow has ended, and the
// build engineers owned, at load-ready and on each change (the engineer pack grants one); and the
// HUD's offer bar after each rebuild message (120): its state and the kinds it lists; and the
// payout of waiting compensation diamonds, with the diamonds before and after; the rows of the
// endless offer taken this round, on each change, and the endless panel shown again to advance
// its chain; and every minute the time each offer panel's
// entrance button shows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "HeldService.h"

namespace Marovia {
class EndlessGiftExecutor;
class EndlessGiftPanel;
class GiftManager;
class MainPanel;
class MainUIExecutor;
class MaroviaSaveModel;
class UserManager;
}  // namespace Marovia

namespace runner {

class OffersReport {
 public:
  void Poll();

 private:
  std::string last_;
  uint64_t stateSignature_ = 0;  // of the state last_ was built from
  size_t registered_ = 0;
  int32_t engineers_ = -1;
  double nextMinute_ = 0.0;
  int32_t barRebuilds_ = 0;
  const int32_t* rebuildCount_ = nullptr;  // the HUD panel's count of gift-bar rebuilds
  int countsOf_ = 0;                       // the panel it belongs to, by the held panel's casts
  size_t kindsSeen_ = 0;                   // the kinds of message the panel counted at the last look

  void PollGiftBar(double t);
  void PollCompensation(double t);
  void PollOfferButtons(double t, bool minute);
  size_t endlessTaken_ = 0;
  bool endlessAdvancing_ = false;
  int32_t giveDiamond_ = 0;
  int32_t diamonds_ = 0;
  HeldService<Marovia::MainUIExecutor> hud_;
  HeldPanel<Marovia::MainPanel> hudPanel_;
  engine::Ref<Marovia::GiftManager> gifts_;
  HeldService<Marovia::EndlessGiftExecutor> endless_;
  HeldPanel<Marovia::EndlessGiftPanel> endlessPanel_;
  PanelGate endlessGate_;
  HeldService<Marovia::UserManager> user_;
  HeldService<Marovia::MaroviaSaveModel> save_;
};

}  // namespace runner
