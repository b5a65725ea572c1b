/*
 * Get and PostJson build a request and pass it to Send, which applies the shared settings,
 * remembers the request weakly and turns its completion into an Answer. A completion holds a weak
 * copy of the alive_ token it was sent under, so replacing the token in CancelAll silences the
 * earlier requests while later ones still work.
 */
#include "seasonal/christmas/ChristmasHttpClient.h"

#include <algorithm>
#include <utility>

#include "engine/web/WebRequest.h"

namespace Marovia {

ChristmasHttpClient::ChristmasHttpClient(int32_t timeoutSeconds) : timeout_(timeoutSeconds) {}

ChristmasHttpClient::~ChristmasHttpClient() { CancelAll(); }

void ChristmasHttpClient::CancelAll() {
  // A fresh token first, so the aborted requests' completions find theirs expired.
  alive_ = std::make_shared<int>(0);
  for (auto& weak : running_)
    if (auto request = weak.lock()) request->Abort();
  running_.clear();
}

void ChristmasHttpClient::Get(const std::string& url, Callback done) {
  auto request = engine::WebRequest::Create(url, "GET");
  Send(request, std::move(done));
}

void ChristmasHttpClient::PostJson(const std::string& url, const std::string& body, Callback done) {
  auto request = engine::WebRequest::Create(url, "POST");
  request->SetRequestHeader("Content-Type", "application/json");
  request->SetUploadData(std::vector<uint8_t>(body.begin(), body.end()));
  Send(request, std::move(done));
}

void ChristmasHttpClient::Send(const std::shared_ptr<engine::WebRequest>& request, Callback done) {
  request->SetDownloadBuffer();
  request->SetTimeout(timeout_);
  if (!caFile_.empty()) request->SetCaFile(caFile_);
  // Finished requests leave expired entries behind; dropping them before adding a new one keeps
  // the list from growing with the client's lifetime.
  running_.erase(std::remove_if(running_.begin(), running_.end(), [](const auto& w) { return w.expired(); }),
                 running_.end());
  running_.push_back(request);
  std::weak_ptr<int> alive = alive_;
  request->SendWebRequest()->OnCompleted([alive, done = std::move(done)](engine::AsyncOperation& op) {
    auto* sent = dynamic_cast<engine::WebRequestAsyncOperation*>(&op);
    engine::WebRequest* req = sent ? sent->webRequest.get() : nullptr;
    if (alive.expired() || !req) return;
    Answer answer;
    const auto result = req->result();
    // A protocol error is an HTTP error status such as 404: the service did answer, so reached is
    // true and the callback has to check status itself.
    answer.reached = result == engine::WebRequestResult::Success || result == engine::WebRequestResult::ProtocolError;
    if (answer.reached) {
      answer.status = req->responseCode();
      answer.body = req->text().value_or(std::string());
    }
    if (done) done(answer);
  });
}

}  // namespace Marovia
