#pragma once
// Error and exception lines of the log. One allow-list, read by the runner, its exerciser and the
// play suite alike: a line on it is expected and harmless, and the entry says why. Every other
// error line is a fault that a run reports and fails on.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/Event.h"

namespace runner {

// A log line that is not a fault: a fragment of its text and why it is expected.
struct AllowedLine {
  std::string fragment;
  std::string reason;
};

// The error lines no run counts as a fault, each with its reason.
const std::vector<AllowedLine>& AllowedErrorLines();
// The message holds the fragment of one of `allowed`.
bool IsAllowedLine(const std::string& message, const std::vector<AllowedLine>& allowed);

// Counts every error and exception line logged while it lives (from any thread) and every
// exception its owner caught and adds, but the allowed ones; each distinct line keeps its count.
class ErrorTally {
 public:
  explicit ErrorTally(std::vector<AllowedLine> allowed = AllowedErrorLines());
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;

  // An exception (or other fault) the owner caught itself.
  void Add(const std::string& line);
  // The lines counted so far.
  int Count() const;
  // Each distinct line once, in the order first seen, with its count; then "errors: N".
  std::vector<std::string> Lines() const;

 private:
  std::vector<AllowedLine> allowed_;
  mutable std::mutex mutex_;
  std::vector<std::string> order_;
  std::map<std::string, int> counts_;
  int count_ = 0;
  sys::Subscription log_;
};

}  // namespace runner
