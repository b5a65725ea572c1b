/*
 * Sends the log's error and exception lines, and the faults its owner adds, through one allow-list
 * and counts the rest by text. The log subscription made in the constructor calls the same Add as
 * the owner does.
 */
#include "ErrorLines.h"

#include <utility>

#include "engine/core/Debug.h"

namespace runner {

const std::vector<AllowedLine>& AllowedErrorLines() {
  // Empty: every error line the bundled game logs today is a fault. An entry needs its reason.
  static const std::vector<AllowedLine> lines = {};
  return lines;
}

bool IsAllowedLine(const std::string& message, const std::vector<AllowedLine>& allowed) {
  for (const AllowedLine& a : allowed)
    if (message.find(a.fragment) != std::string::npos) return true;
  return false;
}

ErrorTally::ErrorTally(std::vector<AllowedLine> allowed) : allowed_(std::move(allowed)) {
  log_ = engine::Debug::LogMessageReceived().Subscribe(
      [this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Exception) Add(message);
      });
}

void ErrorTally::Add(const std::string& line) {
  // The allow-list is not changed after construction, so it is searched before the lock is taken.
  if (IsAllowedLine(line, allowed_)) return;
  std::lock_guard<std::mutex> lock(mutex_);
  ++count_;
  // The old count is 0 just once per text, so the lines A, B, A leave A, B in order_, with counts
  // 2 and 1.
  if (counts_[line]++ == 0) order_.push_back(line);
}

int ErrorTally::Count() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return count_;
}

std::vector<std::string> ErrorTally::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::string> lines;
  for (const std::string& line : order_) lines.push_back("error x" + std::to_string(counts_.at(line)) + ": " + line);
  lines.push_back("errors: " + std::to_string(count_));
  return lines;
}

}  // namespace runner
