// The state machine core: one delay per state in game time, switching by name, and the staff
// laziness test.
#include "people/fsm/FSMSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/fsm/FSMState.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// A state whose delay the test drives and whose entries and exits it records.
class ProbeState : public FSMState {
 public:
  // The state has no owner (nullptr) and keeps only a pointer to the log, so the log must outlive
  // it.
  ProbeState(std::string name, std::vector<std::string>* log) : FSMState(nullptr), log_(log) { Name = std::move(name); }
  void OnEnter() override { log_->push_back("enter " + Name); }
  void OnExit() override { log_->push_back("exit " + Name); }
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override {
    // The message is logged before the base handles it. The base call has to stay, because
    // cancelling a delay with 10000 happens there.
    log_->push_back(Name + " got " + std::to_string(cmd));
    FSMState::OnHandleMessage(cmd, datas);
  }
  using FSMState::CancelPerformDelay;
  using FSMState::PerformDelay;

 private:
  std::vector<std::string>* log_;
};

class FSMSystemTest : public testsupport::WorldTest {
 public:
  // One frame of `dt` seconds, then the state's delay step.
  void Frame(float dt) {
    // The engine step comes first so that the time of this frame has passed when the state counts
    // it.
    engine::Engine::Step(dt);
    state->OnUpdate();
  }
  std::vector<std::string> log;
  std::shared_ptr<ProbeState> state = std::make_shared<ProbeState>("A", &log);
};

TEST_F(FSMSystemTest, DelayCases) {
  struct Case {
    const char* name;
    std::function<void(FSMSystemTest&, std::vector<std::string>&)> run;
    std::vector<std::string> expected;
  };
  // Makes a callback that holds out by reference and its own copy of the text, so out must live as
  // long as the delay may fire.
  auto note = [](std::vector<std::string>& out, std::string s) { return [&out, s] { out.push_back(s); }; };
  std::vector<Case> cases{
      {"0 s ends on the first update with progress 1",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         t.state->PerformDelay(0.0f, note(out, "end"),
                               [&out](float p) { out.push_back("p=" + std::to_string(p).substr(0, 4)); });
         // The delay ends on the first frame; the second shows that neither callback runs again.
         // Cutting to four characters turns "1.000000" into "1.00".
         t.Frame(0.02f);
         t.Frame(0.02f);
       },
       {"p=1.00", "end"}},
      {"a 0 s delay seen on a 0 s frame reports 1, not NaN, and ends on the next frame",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         // Zero seconds passed out of zero would divide to NaN, so progress must be given as 1.
         // The frame without time reports progress but does not end the delay.
         t.state->PerformDelay(0.0f, note(out, "end"), [&out](float p) {
           out.push_back(std::isnan(p) ? "NaN" : "p=" + std::to_string(p).substr(0, 4));
         });
         t.Frame(0.0f);
         t.Frame(0.02f);
       },
       {"p=1.00", "p=1.00", "end"}},
      {"a delay started in its callback runs",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         // The callback sets a new delay on the same state, so the finished one must be cleared
         // before the callback runs, or the new one would be lost. With 0.02 s frames, 0.05 s is
         // passed on the third frame, and eight frames leave room for both.
         t.state->PerformDelay(0.05f, [&t, &out] {
           out.push_back("first");
           t.state->PerformDelay(0.05f, [&out] { out.push_back("second"); }, nullptr);
         }, nullptr);
         for (int i = 0; i < 8; ++i) t.Frame(0.02f);
       },
       {"first", "second"}},
      {"a new delay drops the old callback",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         // A state holds one delay, so the second call replaces the first after 0.02 s. The five
         // frames that follow add up to 0.1 s, enough for the old callback to show itself if it
         // were still pending.
         t.state->PerformDelay(0.05f, note(out, "old"), nullptr);
         t.Frame(0.02f);
         t.state->PerformDelay(0.05f, note(out, "new"), nullptr);
         for (int i = 0; i < 5; ++i) t.Frame(0.02f);
       },
       {"new"}},
      {"10000 cancels: neither callback runs again",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         t.state->PerformDelay(0.05f, note(out, "end"), [&out](float) { out.push_back("tick"); });
         t.Frame(0.02f);
         // One tick comes from the frame before the cancel. The five frames after it pass the 0.05
         // s mark, yet neither a tick nor the end appears.
         t.state->OnHandleMessage(static_cast<int32_t>(CommonFSMMsg::CancelDelay), {});
         for (int i = 0; i < 5; ++i) t.Frame(0.02f);
       },
       {"tick", "A got 10000"}},
      {"speed 2 halves it",
       [&](FSMSystemTest& t, std::vector<std::string>& out) {
         // At speed 2 a 0.02 s frame counts as 0.04 s: 0.04, 0.08, then 0.12, which passes 0.1 on
         // the third frame. "end" precedes "3" because the number is noted after the update.
         MaroviaManager::I().GameSpeed = 2.0f;
         t.state->PerformDelay(0.1f, note(out, "end"), nullptr);
         for (int i = 1; i <= 3; ++i) {
           t.Frame(0.02f);
           out.push_back(std::to_string(i));
         }
       },
       {"1", "2", "end", "3"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::ResetWorld();
    log.clear();
    // A new state for each case drops any delay still pending, whose callbacks would refer to the
    // previous case's out.
    state = std::make_shared<ProbeState>("A", &log);
    std::vector<std::string> out;
    c.run(*this, out);
    // The cancel case records the message in the state's log.
    out.insert(out.end(), log.begin(), log.end());
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(FSMSystemTest, SwitchingByName) {
  engine::LogCapture capture;
  FSMSystem fsm;
  auto b = std::make_shared<ProbeState>("B", &log);
  EXPECT_THROW(fsm.Add(nullptr), sys::ArgumentNullException);
  fsm.Add(state);
  // Adding the same state twice keeps one entry, so A, A and B make two states.
  fsm.Add(state);
  fsm.Add(b);
  EXPECT_EQ(fsm.States().size(), 2u);

  // The first Run() sets the previous state to the one it starts, so both names are A, and it logs
  // an enter with no exit before it.
  fsm.Run("A");
  EXPECT_EQ(fsm.CurStateName(), "A");
  EXPECT_EQ(fsm.PreStateName(), "A");
  fsm.Perform("B");
  EXPECT_EQ(fsm.PreStateName(), "A");
  // Performing the current state re-enters it.
  fsm.Perform("B");
  EXPECT_EQ(fsm.PreStateName(), "B");
  EXPECT_EQ(fsm.CurStateName(), "B");
  // An unknown name is logged and the state stays; the message then goes to it.
  fsm.Perform("Nope");
  EXPECT_TRUE(capture.Contains("找不到此状态: Nope"));
  fsm.HandleMessage(7, {});
  // The whole history in order: performing B while in B exits and enters it again, while the
  // unknown name leaves no trace here, neither exit nor enter.
  EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A", "enter B", "exit B", "enter B", "B got 7"}));
  EXPECT_EQ(fsm.CurStateName(), "B");
  // An empty name is an argument error and throws, unlike an unknown name, which is only logged.
  EXPECT_THROW(fsm.Perform(""), sys::ArgumentNullException);
}

TEST_F(FSMSystemTest, RunWithAnUnknownNameLeavesNoStateAndIgnoresMessages) {
  FSMSystem fsm;
  fsm.Add(state);
  // With no state to fall back on, an unknown name leaves the machine without a current one.
  // Messages and updates must then pass without effect, and the added state A is never entered.
  fsm.Run("Nope");
  EXPECT_EQ(fsm.CurStateName(), "");
  EXPECT_EQ(fsm.PreStateName(), "");
  fsm.HandleMessage(0, {});
  fsm.Update();
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Marovia
