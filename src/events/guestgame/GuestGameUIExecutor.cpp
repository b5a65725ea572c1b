#include "events/guestgame/GuestGameUIExecutor.h"

namespace Marovia {

GuestGameUIExecutor::GuestGameUIExecutor() = default;
GuestGameUIExecutor::~GuestGameUIExecutor() = default;

}  // namespace Marovia
