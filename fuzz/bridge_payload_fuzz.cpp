// The native callback payloads of the bridges: an answer text handed to a bridge's callback
// registry while one request of a chosen kind waits, and an advert event handed to the advert
// sink. Input: a byte choosing the bridge and the kind of waiting request, then the text; "$ID"
// in the text stands for the waiting request's identifier, so answers can reach it.
//
// What must hold: a payload that reads writes back to a payload that reads the same; nothing
// leaves the registry or the sink; a request is answered at most once, and only by a payload
// naming it.
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FuzzWorld.h"
#include "common/bridges/Actions.h"
#include "common/bridges/AdEventSink.h"
#include "common/bridges/AdRecords.h"
#include "common/bridges/BridgePolicies.h"
#include "common/bridges/CallbackPayload.h"
#include "common/bridges/SavedData.h"

namespace {

using Brisel::CallbackPayload;

void ReadBack(std::string_view text) {
  auto first = CallbackPayload::FromJson(text);
  bool valueOk = false;
  auto lenient = CallbackPayload::FromJsonLenient(text, valueOk);
  if (first) fuzzsupport::Check(lenient && valueOk, "a payload that reads is not read leniently");
  if (!first) return;
  const std::string written = first->ToJson();
  auto second = CallbackPayload::FromJson(written);
  fuzzsupport::Check(second && second->identifier == first->identifier && second->value == first->value,
                     "a payload written back reads differently", written);
}

std::string WithId(std::string_view text, const std::string& id) {
  std::string out(text);
  for (size_t at = out.find("$ID"); at != std::string::npos; at = out.find("$ID", at + id.size())) {
    out.replace(at, 3, id);
  }
  return out;
}

// One waiting request of each adapter kind the bridges register.
template <class Policy>
Brisel::FlattenAction Request(int kind, int& calls) {
  using F = Brisel::Flatten<Policy>;
  switch (kind % 6) {
    case 0:
      return F::BoolFlatten([&calls](bool) { ++calls; });
    case 1:
      return F::StringFlatten([&calls](const std::string&) { ++calls; });
    case 2:
      return F::template EnumFlatten<Brisel::Pexo::AdResult>([&calls](Brisel::Pexo::AdResult) { ++calls; });
    case 3:
      return F::template JsonFlatten<Brisel::Pexo::RealNameResult>(
          [&calls](std::shared_ptr<Brisel::Pexo::RealNameResult>) { ++calls; });
    case 4:
      return F::template JsonListFlatten<Brisel::Login::SavedData>(
          [&calls](std::shared_ptr<std::vector<Brisel::Login::SavedData>> list) {
            ++calls;
            if (list) {
              for (const auto& saved : *list) (void)saved.Files();
            }
          });
    default:
      return F::UnitFlatten([&calls]() { ++calls; });
  }
}

template <class Policy>
void Answer(std::string_view text, int kind) {
  using A = Brisel::Actions<Policy>;
  int calls = 0;
  const std::string id = A::AddAction(Request<Policy>(kind, calls));
  if constexpr (Policy::kOneshot) A::AddOneshotActioId("fuzz", id);
  const std::string answer = WithId(text, id);
  try {
    A::Result(answer);
  } catch (const std::exception& e) {
    fuzzsupport::Fail("an answer escaped the callback registry", e.what());
  }
  fuzzsupport::Check(calls <= 1, "a request was answered twice");
  auto payload = CallbackPayload::FromJson(answer);
  const bool named = payload && payload->identifier == id;
  if (calls == 1) fuzzsupport::Check(named, "a request was answered by a payload not naming it", answer);
  if (!A::IsPending(id)) {
    bool valueOk = false;
    auto lenient = CallbackPayload::FromJsonLenient(answer, valueOk);
    const bool consumed = lenient && lenient->identifier == id;
    const bool dropped = Policy::kOneshot && payload && payload->value &&
                         (*payload->value == "COMPLETE" || *payload->value == "REWARD");
    fuzzsupport::Check(consumed || dropped, "a request was dropped by a payload not naming it", answer);
  }
}

class CountingListener : public Brisel::Pexo::AdListener {
 public:
  void OnAdShow(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override { Read(ad); }
  void OnAdClicked(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override { Read(ad); }
  void OnAdClosed(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override { Read(ad); }
  void OnAdRewarded(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override { Read(ad); }
  void OnAdRevenue(const std::shared_ptr<Brisel::Pexo::Ad>& ad) override { Read(ad); }

 private:
  static void Read(const std::shared_ptr<Brisel::Pexo::Ad>& ad) {
    fuzzsupport::Check(ad != nullptr, "an advert event reached the listener without its advert");
    try {
      (void)ad->Type();
    } catch (const std::invalid_argument&) {
      // An advert of an unknown type: the listeners' documented refusal.
    }
    (void)ad->NetworkName();
    (void)ad->Revenue();
  }
};

void AdEvent(std::string_view text) {
  Brisel::AdEventSink sink;
  sink.SetListener(std::make_shared<CountingListener>());
  try {
    sink.Dispatch(text, "Fuzz");
  } catch (const std::exception& e) {
    fuzzsupport::Fail("an advert event escaped the sink", e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  fuzzsupport::ResetWorld();
  const std::string_view text = fuzzsupport::AsText(data + 1, size - 1);
  ReadBack(text);
  const int kind = data[0] >> 2;
  switch (data[0] & 3) {
    case 0:
      Answer<Brisel::PexoCopy>(text, kind);
      break;
    case 1:
      Answer<Brisel::MaroviaSdkCopy>(text, kind);
      break;
    case 2:
      Answer<Brisel::LoginCopy>(text, kind);
      break;
    default:
      AdEvent(text);
      break;
  }
  return 0;
}
