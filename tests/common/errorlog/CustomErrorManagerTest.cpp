/*
 * Checks the error log that is kept per start of the game, saved to storage and sent over TCP.
 * Launch opens a new start at the front of the list, CollectErrorMsg adds to that start, and
 * SendFile uploads the stored file and answers with a text. CustomErrorManager is a singleton, so
 * a test imitates a restart by replacing the instance and launching again with the same storage. A
 * local Listener plays the server and keeps the bytes it receives.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "common/errorlog/CustomErrorManager.h"
#include "common/events/LNotificationCenter.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Debug.h"
#include "framework/storage/FileUtils.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Accepts one connection on 127.0.0.1 (a port the system picks) and keeps what it receives.
class Listener {
 public:
  // Port 0 lets the system choose, and getsockname then reads the choice back. The socket is
  // already listening when the constructor returns, so a client may connect before the thread has
  // reached accept.
  Listener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 1);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    thread_ = std::thread([this] {
      int c = ::accept(fd_, nullptr, nullptr);
      // Ends the thread when the destructor shuts the socket down before a client has come.
      if (c < 0) return;
      char buf[4096];
      ssize_t n;
      while ((n = ::recv(c, buf, sizeof buf, 0)) > 0) received.append(buf, static_cast<size_t>(n));
      ::close(c);
    });
  }
  // Waits for the connection to end.
  std::string Received() {
    // The thread appends to received without a lock, so the text may be read only after the join.
    if (thread_.joinable()) thread_.join();
    return received;
  }
  // The shutdown comes first because it wakes a thread still blocked in accept, which the join
  // would otherwise wait on forever. The descriptor is closed last, when the thread no longer uses
  // it.
  ~Listener() {
    ::shutdown(fd_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  uint16_t port = 0;

 private:
  int fd_ = -1;
  std::thread thread_;
  std::string received;
};

class CustomErrorManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    storage = std::make_shared<Vosk::StorageSystem>();
    // The space, comma and slash in the model give the file name something to clean.
    engine::SystemInfo::SetDeviceModel("Pixel 8, Pro/5G");
  }
  // Reads the saved log as raw bytes, for comparison with what was sent. A missing file gives an
  // empty string.
  static std::string StoredFile() {
    std::ifstream in(Vosk::FileUtils::PathOf(CustomErrorManager::CustomErrMsgDataPath, Vosk::ESaveMode::RemoteAsset),
                     std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::shared_ptr<Vosk::StorageSystem> storage;
};

TEST_F(CustomErrorManagerTest, MessagesGoToTheCurrentStartAndAreSaved) {
  auto& m = CustomErrorManager::I();
  m.CollectErrorMsg("before launch");  // ignored
  int posted = 0;
  LNotificationCenter::I().Add("CollectErrMsg", [&](const sys::Args&) { ++posted; });
  m.Launch(*storage);
  m.Launch(*storage);  // a second start
  m.CollectErrorMsg("boom");
  EXPECT_EQ(posted, 1);
  auto data = m.Data();
  ASSERT_EQ(data->Infos.size(), 2u);
  // The newest start is at index 0, so "boom" lands there and the first launch, now at index 1,
  // stays empty.
  ASSERT_EQ(data->Infos[0]->Errors.size(), 1u);
  EXPECT_EQ(data->Infos[0]->Errors[0]->Msg, "boom");
  EXPECT_TRUE(data->Infos[1]->Errors.empty());
  auto copy = data->Copy();
  // Copy leaves out the start without errors: two starts go in and one comes out.
  ASSERT_EQ(copy->Infos.size(), 1u);
  EXPECT_EQ(copy->Infos[0], data->Infos[0]);

  // The next run reads the saved log back.
  sys::Singleton<CustomErrorManager>::Replace(nullptr);
  // Launching adds a start in front of the two that were saved, which makes 3 and moves "boom"
  // from index 0 to 1.
  CustomErrorManager::I().Launch(*storage);
  auto reread = CustomErrorManager::I().Data();
  ASSERT_EQ(reread->Infos.size(), 3u);
  EXPECT_EQ(reread->Infos[1]->Errors.at(0)->Msg, "boom");
}

TEST_F(CustomErrorManagerTest, TheStoredLogIsCapped) {
  auto& m = CustomErrorManager::I();
  for (size_t i = 0; i < CustomErrorManager::MaxStarts + 3; ++i) m.Launch(*storage);
  for (size_t i = 0; i < CustomErrorManager::MaxErrorsPerStart + 5; ++i) m.CollectErrorMsg("e" + std::to_string(i));
  EXPECT_EQ(m.Data()->Infos.size(), CustomErrorManager::MaxStarts);
  ASSERT_EQ(m.Data()->Infos[0]->Errors.size(), CustomErrorManager::MaxErrorsPerStart);
  // The loop ends at i = MaxErrorsPerStart + 4, so the newest message survives the cap and sits
  // first.
  EXPECT_EQ(m.Data()->Infos[0]->Errors[0]->Msg, "e" + std::to_string(CustomErrorManager::MaxErrorsPerStart + 4));
}

TEST_F(CustomErrorManagerTest, CleanStringAndFileName) {
  // The space and the comma disappear, while the slash becomes an underscore.
  EXPECT_EQ(CustomErrorManager::CleanString("Pixel 8, Pro/5G"), "Pixel8Pro_5G");
  EXPECT_EQ(CustomErrorManager::CleanString("a:b*c?"), "a_b_c_");
  EXPECT_EQ(CustomErrorManager::UploadFileName(), "202603140926_Pixel8Pro_5G.json");
}

TEST_F(CustomErrorManagerTest, SendFileWritesLengthNameAndBytes) {
  auto& m = CustomErrorManager::I();
  m.Launch(*storage);
  m.CollectErrorMsg("boom");
  Listener listener;
  m.ServerPort = listener.port;
  EXPECT_EQ(m.SendFile("127.0.0.1"), "发送成功");
  std::string got = listener.Received();
  std::string name = CustomErrorManager::UploadFileName();
  ASSERT_GE(got.size(), 4u + name.size());
  // The uint8_t casts matter where char is signed: a byte of 0x80 or more would otherwise be
  // sign-extended and spoil the other bits.
  uint32_t n = (uint8_t(got[0]) << 24) | (uint8_t(got[1]) << 16) | (uint8_t(got[2]) << 8) | uint8_t(got[3]);
  EXPECT_EQ(n, name.size());
  EXPECT_EQ(got.substr(4, n), name);
  // The file's bytes have no length of their own; they run to the end of the connection.
  EXPECT_EQ(got.substr(4 + n), StoredFile());
  EXPECT_NE(StoredFile().find("boom"), std::string::npos);
}

TEST_F(CustomErrorManagerTest, ATwentyByteNameIsAnnouncedBigEndian) {
  engine::SystemInfo::SetDeviceModel(std::string(20 - 18, 'x'));  // "yyyyMMddHHmm_" + 2 + ".json" = 20 bytes
  std::string name = CustomErrorManager::UploadFileName();
  ASSERT_EQ(name.size(), 20u);
  auto& m = CustomErrorManager::I();
  m.Launch(*storage);
  m.CollectErrorMsg("x");
  Listener listener;
  m.ServerPort = listener.port;
  ASSERT_EQ(m.SendFile("127.0.0.1"), "发送成功");
  std::string got = listener.Received();
  // The explicit length 4 is needed because the literal starts with zero bytes and would otherwise
  // end at once. 20 is 0x14, carried in the last byte.
  EXPECT_EQ(got.substr(0, 4), std::string("\0\0\0\x14", 4));
}

TEST_F(CustomErrorManagerTest, FailuresBecomeTexts) {
  auto& m = CustomErrorManager::I();
  // Nothing has been launched or collected yet, so there is no file to send.
  EXPECT_EQ(m.SendFile("127.0.0.1"), "文件不存在");
  m.Launch(*storage);
  m.CollectErrorMsg("x");
  uint16_t closedPort;
  {
    Listener gone;  // a port nobody listens on once it is closed
    closedPort = gone.port;
  }
  m.ServerPort = closedPort;
  std::string refused = m.SendFile("127.0.0.1");
  // rfind with position 0 matches only at the start, so this is a prefix test; the system's own
  // reason may follow.
  EXPECT_EQ(refused.rfind("发送失败:", 0), 0u) << refused;
  EXPECT_NE(refused.find(",请联系开发开启服务"), std::string::npos);
  EXPECT_EQ(m.SendFile("").rfind("发送失败:", 0), 0u);
}

}  // namespace
}  // namespace Marovia
