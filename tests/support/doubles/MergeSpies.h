#pragma once
// Doubles around the merge boards: a board panel executor that keeps the messages the manager
// and the items send it (no panel is built), a leave warning that keeps the action it would run
// on confirmation, and an analytics spy of the two merge events.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/ui/UIPanel.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/CloseMergeUIExecutor.h"
#include "merge/ui/BuildingMergeMsg.h"
#include "online/track/TrackManager.h"
#include "runtime/core/Args.h"

namespace testdoubles {

class BoardMessageSpy : public Marovia::BuildingMergeUIExecutor {
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    lastArgs = args;
  }
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back(static_cast<Marovia::BuildingMergeMsg>(msgID));
    argsOf.push_back(args);
  }
  int32_t Count(Marovia::BuildingMergeMsg msg) const {
    int32_t n = 0;
    for (auto m : messages) n += m == msg ? 1 : 0;
    return n;
  }
  int32_t shows = 0;
  sys::Args lastArgs;
  std::vector<Marovia::BuildingMergeMsg> messages;
  std::vector<sys::Args> argsOf;
};

class LeaveWarningSpy : public Marovia::CloseMergeUIExecutor {
 public:
  void Show(const sys::Args& args) override {
    ++shows;
    confirm = args.empty() ? nullptr : sys::ArgAt<std::function<void()>>(args, 0);
  }
  int32_t shows = 0;
  std::function<void()> confirm;
};

class MergeTrackSpy : public Marovia::TrackManager {
 public:
  struct Event {
    int32_t bId;
    int32_t value;  // the level of "build_merge"; 0 for "open_merge"
    std::string key;
  };
  void MergeTrackEvent(int32_t bId, int32_t lv, const std::string& key) override { events.push_back({bId, lv, key}); }
  void OpenMergeTrack(int32_t id, const std::string&, const std::string& value) override { events.push_back({id, 0, value}); }
  std::vector<Event> events;
};

// The board panel's executor as the UI system would make it once the panel shows: messages reach
// the panel a test made from the bundled template, and are kept as well.
class BoardRelay : public BoardMessageSpy {
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    BoardMessageSpy::Invoke(msgID, args);
    if (panel) panel->Invoke(msgID, args);
  }
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override {
    return panel ? panel->InvokeReturn(msgID, args) : defaultValue;
  }
  Vosk::UIPanel* panel = nullptr;
};

}  // namespace testdoubles
