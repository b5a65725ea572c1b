/*
 * Defines the defaulted destructor of PendingModel outside its class body.
 */
#include "framework/scope/PendingModel.h"

namespace Vosk {

PendingModel::~PendingModel() = default;

}  // namespace Vosk
