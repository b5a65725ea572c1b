// The bodies of the HTTP answers the game reads, each through the reader the game hands it to:
// the contest service (a contest, a join), the redeem-code service (the token, the exchange), the
// hosted backend's envelopes (each answer type it asks for) and the snapshot repository (a file's
// answer, its index content, an error answer). Input: a byte choosing the reader, then the body.
//
// What must hold: no reader throws past where the game catches; a contest answer taken is one the
// contest can use; a redeem answer taken writes back to text that reads to the same.
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "backend/entity/Book.h"
#include "backend/entity/UserProfile.h"
#include "backend/service/FirebaseService.h"
#include "backend/service/JsonWebRequest.h"
#include "backend/service/ResponseResult.h"
#include "engine/core/Debug.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/redeem/BsRecords.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/christmas/ChristmasActivityRoundData.h"

namespace {

using FirebaseExt::Service::ResponseResult;
using Marovia::InternalGameSavingManager;

void Contest(const std::string& body, bool forJoin) {
  const auto round = Marovia::ChristmasActivityRoundData::FromAnswer(body, forJoin);
  if (!round) return;
  fuzzsupport::Check(round->IsPlausible(forJoin), "a contest answer was taken that the contest cannot use", body);
  fuzzsupport::Check(round->count1 >= 0 && round->count2 >= 0 && round->score1 >= 0 && round->score2 >= 0,
                     "a contest answer with a negative count was taken", body);
  fuzzsupport::Check(!forJoin || round->round >= 1, "a join answer names no contest", body);
  // What the panels show of it.
  (void)round->StartTime();
  (void)round->EndTime();
  (void)round->RemainingTimeStr();
  (void)round->Winner();
}

// A record read from `body` writes back to text that reads to the same text again.
template <class T, class Read>
void RoundTrip(const std::string& body, Read read, const char* what) {
  const std::optional<T> first = read(body);
  if (!first) return;
  const std::string written = sys::DumpJson(sys::ToJson(*first));
  const std::optional<T> second = read(written);
  fuzzsupport::Check(second.has_value(), what, written);
  fuzzsupport::Check(sys::DumpJson(sys::ToJson(*second)) == written, what, written);
}

// The backend's waiter turns a reader's std::exception into a failed request; nothing else may leave.
template <class T>
void Backend(const std::string& body) {
  try {
    const ResponseResult<T> envelope = FirebaseExt::Service::ReadJsonAnswer<ResponseResult<T>>(body);
    (void)envelope.Success();
    (void)envelope.ToString();
  } catch (const std::exception&) {
  }
}

void Snapshot(const std::string& body) {
  // A 200 answer: its JSON object is kept, then its sha and content are read.
  Marovia::InternalGameSavingResult answer;
  sys::Json json = sys::TryParseJson(body);
  if (json.is_object()) answer.ContentDic = std::make_shared<sys::Json>(std::move(json));
  (void)answer.Sha();
  if (std::optional<std::string> content = answer.Content()) {
    if (std::optional<InternalGameSavingManager::Index> index = InternalGameSavingManager::ReadIndex(*content)) {
      for (const auto& [name, info] : *index) {
        if (info) (void)info->Name;
      }
    }
  }
  // Any other status: its messages become the toast.
  (void)InternalGameSavingManager::ParsingErrMsg(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool world = (fuzzsupport::ResetWorld(), true);
  (void)world;
  if (size < 1) return 0;
  engine::Debug::ClearCaptured();
  const std::string body(fuzzsupport::AsText(data + 1, size - 1));
  switch (data[0] % 10) {
    case 0: Contest(body, false); break;
    case 1: Contest(body, true); break;
    case 2:
      RoundTrip<Marovia::BsTokenData>(body, Marovia::ReadBsAnswer<Marovia::BsTokenData>,
                                      "a redeem token answer does not read back");
      break;
    case 3:
      RoundTrip<Marovia::BsExchangeData>(body, Marovia::ReadBsAnswer<Marovia::BsExchangeData>,
                                         "a redeem exchange answer does not read back");
      break;
    case 4: Backend<FirebaseExt::Entity::UserProfile>(body); break;
    case 5: Backend<FirebaseExt::Service::FirebaseService::ProfileMap>(body); break;
    case 6: Backend<bool>(body); break;
    case 7: Backend<std::vector<FirebaseExt::Entity::Book>>(body); break;
    case 8: Backend<std::string>(body); break;
    case 9: Snapshot(body); break;
  }
  return 0;
}
