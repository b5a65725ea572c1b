#pragma once
// The simulated store behind the asset-pack delivery: its scripting lives with the delivery.
#include "platform/android/AssetPackDelivery.h"
