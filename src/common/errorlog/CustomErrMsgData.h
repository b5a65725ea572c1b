#pragma once
// The developer error log: one entry per application start (newest first), each with its error
// messages (newest first).
#include <memory>
#include <string>
#include <vector>

#include "framework/time/DateTimeEx.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct CustomErrMsgDetail {
  std::shared_ptr<Vosk::DateTimeEx> TimeEx;
  std::string Msg;
  SYS_JSON_FIELDS(CustomErrMsgDetail, TimeEx, Msg)
  SYS_JSON_HOOKS(CustomErrMsgDetail)
};

struct CustomErrMsgInfo {
  CustomErrMsgInfo() = default;
  explicit CustomErrMsgInfo(std::string ver) : Ver(std::move(ver)) {}
  std::shared_ptr<Vosk::DateTimeEx> StartupTimeEx;
  std::string Ver;
  std::vector<std::shared_ptr<CustomErrMsgDetail>> Errors;
  SYS_JSON_FIELDS(CustomErrMsgInfo, StartupTimeEx, Ver, Errors)
  SYS_JSON_HOOKS(CustomErrMsgInfo)
};

struct CustomErrMsgData {
  std::vector<std::shared_ptr<CustomErrMsgInfo>> Infos;

  // The entries that hold errors (the same objects, in order).
  std::shared_ptr<CustomErrMsgData> Copy() const;
  void Clear() { Infos.clear(); }

  SYS_JSON_FIELDS(CustomErrMsgData, Infos)
  SYS_JSON_HOOKS(CustomErrMsgData)
};

}  // namespace Marovia
