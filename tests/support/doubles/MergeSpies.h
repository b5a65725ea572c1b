#pragma once
// The merge board panel's executor without a panel: the messages the manager and the items send
// it are kept (and its shows, as every recording executor keeps them); the relay also hands them to
// a panel a test made from the bundled template, as the executor does once its panel shows.
#include <any>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/ui/UIPanel.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "ui/building/DiyUIExecutor.h"
#include "runtime/core/Args.h"
#include "support/doubles/RecordingExecutor.h"

namespace testdoubles {

class BoardMessageSpy : public testsupport::RecordingExecutor<Marovia::BuildingMergeUIExecutor> {
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override {
    messages.push_back(static_cast<Marovia::BuildingMergePanelMsg>(msgID));
    argsOf.push_back(args);
  }
  int32_t Count(Marovia::BuildingMergePanelMsg msg) const {
    int32_t n = 0;
    for (auto m : messages) n += m == msg ? 1 : 0;
    return n;
  }
  std::vector<Marovia::BuildingMergePanelMsg> messages;
  std::vector<sys::Args> argsOf;
};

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

// The building panel's executor without a panel: each message is kept with its arguments.
class DiyMessageSpy : public testsupport::RecordingExecutor<Marovia::DiyUIExecutor> {
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override { messages.emplace_back(msgID, args); }
  std::vector<std::pair<int32_t, sys::Args>> messages;
};

}  // namespace testdoubles
