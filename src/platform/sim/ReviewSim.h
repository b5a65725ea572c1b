#pragma once
// The app store's in-app review flow: a request gives the review information (or an error), and a
// launch with it shows the store's review card. Both answer on the main thread after a frame.
#include <functional>
#include <string>

#include "platform/sim/SimRuntime.h"

namespace platform {

class ReviewSim {
 public:
  // `done(error)`: "" on success.
  using Done = std::function<void(const std::string& error)>;

  static void RequestReviewFlow(Done done);
  // Launching without a successful request fails with "no review info".
  static void LaunchReviewFlow(Done done);

  // Scripting: errors of the next requests / launches ("" for success), and the delivery.
  static void SetRequestError(const std::string& error);
  static void SetLaunchError(const std::string& error);
  static void SetDelivery(const Delivery& delivery);
  static int RequestCount();
  static int CardsShown();
};

}  // namespace platform
