#pragma once
// One contest as the activity service reports it: both teams' player counts and scores, the
// contest number and its start and end ("yyyy-MM-ddTHH:mm:sszzz"). `IsActivityEnd` is set only
// in the stand-in made when the service says the contest is over.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/config/records/ConfigEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

struct ChristmasActivityRoundData {
  int32_t count1 = 0;
  int32_t count2 = 0;
  int32_t score1 = 0;
  int32_t score2 = 0;
  int32_t round = 0;
  std::string start_at;
  std::string end_at;
  bool IsActivityEnd = false;

  static constexpr const char* TimeFormat = "yyyy-MM-ddTHH:mm:sszzz";

  // The parsed times in UTC; the earliest date-time for an empty or unreadable text.
  sys::DateTime StartTime() const;
  sys::DateTime EndTime() const;
  static sys::DateTime CaluDateTime(const std::string& text);
  // Whether a non-empty text reads in the contest's time format.
  static bool IsTimeText(const std::string& text);
  sys::TimeSpan RemainingTimeSpan() const;
  // "26h5m"; "0h0m" once the end has passed.
  std::string RemainingTimeStr() const;
  // Ties go to team 1.
  int32_t Winner() const { return score1 >= score2 ? 1 : 2; }

  // An answer the contest can use: no negative count, score or contest number, no count or score
  // above MaxCount, and times that are empty or read. A join answer must also name a contest (1
  // or above).
  // Players or points of one team above this are no contest's.
  static constexpr int32_t MaxCount = 100'000'000;
  bool IsPlausible(bool forJoin) const;
  // The record a 200 answer's body describes; none when it is no JSON object of this shape or
  // fails IsPlausible.
  static std::shared_ptr<ChristmasActivityRoundData> FromAnswer(const std::string& body, bool forJoin);

  SYS_JSON_FIELDS(ChristmasActivityRoundData, count1, count2, score1, score2, round, start_at, end_at, IsActivityEnd)
  SYS_JSON_HOOKS(ChristmasActivityRoundData)

 private:
  mutable std::optional<sys::DateTime> _startTime, _endTime;
};

}  // namespace Marovia
