/*
 * Keeps a saved log of error messages grouped by application start, and uploads its file over TCP
 * on request. Launch loads the log and puts a new entry at the front; CollectErrorMsg adds to that
 * same shared entry and saves the whole log each time. SendFile reads the saved file, not the log
 * in memory, and turns exceptions from the socket helpers into text for the caller.
 */
#include "common/errorlog/CustomErrorManager.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "common/events/LNotificationCenter.h"
#include "common/utils/Utils.h"
#include "engine/app/Application.h"
#include "engine/app/SystemInfo.h"
#include "framework/storage/FileUtils.h"

namespace Marovia {

namespace {

// Closes its descriptor whenever it leaves scope, which covers the continue, return and throw
// paths in Send; -1 means nothing to close.
class Socket {
 public:
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
  int fd = -1;
};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

// send may accept only part of the data, so the loop moves on by what was taken: of 10 bytes with
// 6 accepted, the next call offers the last 4.
void WriteAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE and by
    // default end the process; here it becomes an error that throws.
    ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(std::string("write failed: ") + std::strerror(errno));
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
}

// Tries the resolved addresses in order and writes to the first that connects. A write failure
// after that throws without trying the next address.
void Send(const std::string& host, uint16_t port, const std::vector<uint8_t>& bytes) {
  if (host.empty()) Fail("no developer host is configured");
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  std::string service = std::to_string(port);
  if (int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0 || !found) {
    Fail(std::string("host unknown: ") + ::gai_strerror(rc));
  }
  std::string lastError = "connection failed";
  for (addrinfo* a = found; a; a = a->ai_next) {
    Socket s;
    s.fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
    if (s.fd < 0) continue;
    timeval timeout{5, 0};  // a silent host must not block the caller for ever
    ::setsockopt(s.fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // On Linux the send timeout limits connect as well, so three silent addresses can take about
    // 15 seconds in all.
    if (::connect(s.fd, a->ai_addr, a->ai_addrlen) != 0) {
      lastError = std::strerror(errno);
      continue;
    }
    ::freeaddrinfo(found);
    // The address list is freed before this call because a throw here would leak it.
    WriteAll(s.fd, bytes.data(), bytes.size());
    ::shutdown(s.fd, SHUT_WR);
    return;
  }
  ::freeaddrinfo(found);
  Fail(lastError);
}

}  // namespace

std::shared_ptr<CustomErrMsgData> CustomErrMsgData::Copy() const {
  auto copy = std::make_shared<CustomErrMsgData>();
  for (const auto& info : Infos)
    if (info && !info->Errors.empty()) copy->Infos.push_back(info);
  return copy;
}

void CustomErrorManager::Launch(Vosk::StorageSystem& storageSystem) {
  _storageSystem = &storageSystem;
  customErrMsgData_ = Utils::ReadDataByRemoteAsset<std::shared_ptr<CustomErrMsgData>>(storageSystem, CustomErrMsgDataPath);
  // Later code dereferences the log unchecked, so a null result from the read is replaced by an
  // empty log.
  if (!customErrMsgData_) customErrMsgData_ = std::make_shared<CustomErrMsgData>();
  _customErrMsgInfo = std::make_shared<CustomErrMsgInfo>(engine::Application::version());
  _customErrMsgInfo->StartupTimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::Now());
  auto& infos = customErrMsgData_->Infos;
  infos.insert(infos.begin(), _customErrMsgInfo);
  // New entries go in at the front, so cutting the tail drops the oldest starts.
  if (infos.size() > MaxStarts) infos.resize(MaxStarts);
  // The start is kept even when it collects nothing, so the next start still lists it.
  Utils::SaveDataByRemoteAsset(storageSystem, CustomErrMsgDataPath, *customErrMsgData_);
}

void CustomErrorManager::CollectErrorMsg(const std::string& errMsg) {
  // Until Launch has run there is no entry to add to, and the message is dropped.
  if (!_storageSystem || !_customErrMsgInfo) return;
  auto detail = std::make_shared<CustomErrMsgDetail>();
  detail->TimeEx = std::make_shared<Vosk::DateTimeEx>(sys::DateTime::Now());
  detail->Msg = errMsg;
  auto& errors = _customErrMsgInfo->Errors;
  errors.insert(errors.begin(), detail);
  if (errors.size() > MaxErrorsPerStart) errors.resize(MaxErrorsPerStart);
  Utils::SaveDataByRemoteAsset(*_storageSystem, CustomErrMsgDataPath, *customErrMsgData_);
  LNotificationCenter::I().Post("CollectErrMsg");
}

std::string CustomErrorManager::SendFile(const std::string& ip) {
  try {
    // The file is read directly: what this frame saved is written first.
    Vosk::StorageSystem::FlushAllWrites();
    std::string path = Vosk::FileUtils::PathOf(CustomErrMsgDataPath, Vosk::ESaveMode::RemoteAsset);
    std::ifstream in(path, std::ios::binary);
    if (!in) return "文件不存在";
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = UploadFileName();
    uint32_t n = static_cast<uint32_t>(name.size());
    // The name's length goes first as four bytes, high byte first: a 23-byte name gives 0, 0, 0,
    // 23. The file content has no length of its own and ends where the sending side is shut down.
    std::vector<uint8_t> bytes = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                                  static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), file.begin(), file.end());
    Send(ip, ServerPort, bytes);
    return "发送成功";
  } catch (const std::exception& e) {
    return std::string("发送失败:") + e.what() + ",请联系开发开启服务";
  }
}

std::string CustomErrorManager::CleanString(const std::string& input) {
  static const std::string kInvalid = "\"<>|:*?\\/";
  std::string out;
  for (char c : input) {
    if (c == ' ' || c == ',') continue;
    // The cast keeps bytes of 128 and above, as in UTF-8 text, from counting as negative and
    // turning into underscores. "AB C/1" becomes "ABC_1".
    bool invalid = static_cast<unsigned char>(c) < 32 || kInvalid.find(c) != std::string::npos;
    out.push_back(invalid ? '_' : c);
  }
  return out;
}

std::string CustomErrorManager::UploadFileName() {
  return sys::DateTime::Now().ToString("yyyyMMddHHmm") + "_" + CleanString(engine::SystemInfo::deviceModel()) +
         ".json";
}

}  // namespace Marovia
