#pragma once
// Owner of tasks: every task run through a host is cancelled when the host is cancelled or
// destroyed (its awaiters resume with TaskCanceledException). A MonoBehaviour has one
// (tasks()); a framework scope keeps one as a member and calls CancelAll when it is disposed.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {

class TaskHost {
 public:
  TaskHost() = default;
  TaskHost(const TaskHost&) = delete;
  TaskHost& operator=(const TaskHost&) = delete;
  ~TaskHost() { CancelAll(); }

  template <class T>
  Task<T> Run(Task<T> task) {
    Adopt(task.state());
    return task;
  }
  void Adopt(const std::shared_ptr<detail::TaskStateBase>& task);
  // Cancels every adopted task that still runs. The host stays usable.
  void CancelAll();
  // Adopted tasks that still run.
  size_t RunningCount() const;

 private:
  std::vector<std::weak_ptr<detail::TaskStateBase>> tasks_;
};

}  // namespace engine
