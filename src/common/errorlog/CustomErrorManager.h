#pragma once
// Developer facility: a local log of error messages grouped by application start, stored as the
// content-folder file of the key "CustomErrMsgDataPath", and sent on request over one plain TCP
// connection to a developer machine: a 4-byte big-endian name length, the UTF-8 file name, then
// the stored file's bytes. Nothing in the game starts it.
//
// The stored log is capped (the newest starts and, per start, the newest messages are kept), so
// a run that keeps failing cannot grow the file, and the rewrite each message costs, without end.
#include <cstdint>
#include <memory>
#include <string>

#include "common/errorlog/CustomErrMsgData.h"
#include "common/managers/Manager.h"
#include "framework/storage/StorageSystem.h"

namespace Marovia {

class CustomErrorManager : public Manager {
 public:
  static constexpr const char* CustomErrMsgDataPath = "CustomErrMsgDataPath";
  static constexpr uint16_t DefaultServerPort = 6666;
  static constexpr size_t MaxStarts = 20;
  static constexpr size_t MaxErrorsPerStart = 200;

  static CustomErrorManager& I() { return ManagerInstance<CustomErrorManager>::I(); }
  CustomErrorManager() = default;

  // The developer host (empty by default) and its port (6666).
  std::string ServerIp;
  uint16_t ServerPort = DefaultServerPort;

  void Launch(Vosk::StorageSystem& storageSystem);
  void CollectErrorMsg(const std::string& errMsg);
  // "发送成功", "文件不存在", or "发送失败:" + reason + ",请联系开发开启服务".
  std::string SendFile(const std::string& ip);

  // File-name characters that are not allowed become "_"; spaces and commas are removed.
  static std::string CleanString(const std::string& input);
  // "yyyyMMddHHmm_<model>.json" in the device's local time.
  static std::string UploadFileName();

  const std::shared_ptr<CustomErrMsgData>& Data() const { return customErrMsgData_; }

  void OnUpdate(float) override {}
  void Init() override {}

 protected:
  void Disposeable(bool) override {}

 private:
  Vosk::StorageSystem* _storageSystem = nullptr;
  std::shared_ptr<CustomErrMsgData> customErrMsgData_;
  std::shared_ptr<CustomErrMsgInfo> _customErrMsgInfo;
};

}  // namespace Marovia
