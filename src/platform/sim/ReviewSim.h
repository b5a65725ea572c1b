#pragma once
// The app store's in-app review library, com.store.review.ReviewManager: static
// requestReviewFlow(activity, listener) asks for the review information, and
// launchReviewFlow(activity, listener) shows the store's review card with it. Both answer through
// the listener (com.store.review.OnReviewCompleteListener.onComplete(String error), "" on success)
// on the main thread after a frame; launching without a successful request fails with
// "no review info".
#include <string>

#include "platform/sim/SimLibrary.h"

namespace platform {

struct ReviewState {
  std::mutex mutex;
  std::string requestError;  // errors of the next requests / launches ("" for success)
  std::string launchError;
  Delivery delivery = Delivery::Frames(1);
  bool haveInfo = false;
  int requests = 0;
  int cards = 0;
};

class ReviewSim : public SimLibrary<ReviewState> {
 public:
  static constexpr const char* ClassName = "com.store.review.ReviewManager";
  static constexpr const char* CompleteListener = "com.store.review.OnReviewCompleteListener";
  ReviewSim();
  static ReviewSim& Get();

  // Scripting and records.
  static void SetRequestError(const std::string& error);
  static void SetLaunchError(const std::string& error);
  static void SetDelivery(const Delivery& delivery);
  static int RequestCount();
  static int CardsShown();
};

}  // namespace platform
