#pragma once
// The one way to send a numbered message to an executor or a panel. Each receiver declares its ids
// as `enum class <Receiver>Msg : int32_t` in its own header; senders name an enumerator, never a
// number, and never declare a receiver's id themselves.
//
//   Send(hud, MainPanelMsg::ShowAllMainUI, false);
//   std::any rect = SendReturn(building, PortBuildingPanelMsg::GetBackBtnRect);
//
// A null receiver does nothing (SendReturn answers null). The arguments are boxed with MakeArgs,
// so text travels as std::string and enumerations read back as their underlying integer.
#include <any>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "runtime/core/Args.h"

namespace Vosk {

template <class Msg>
concept MessageId = std::is_enum_v<Msg> && std::is_same_v<std::underlying_type_t<Msg>, int32_t>;

template <class Receiver, MessageId Msg, class... Ts>
void Send(Receiver* receiver, Msg msg, Ts&&... args) {
  if (receiver) receiver->Invoke(static_cast<int32_t>(msg), sys::MakeArgs(std::forward<Ts>(args)...));
}

template <class Receiver, MessageId Msg, class... Ts>
std::any SendReturn(Receiver* receiver, Msg msg, Ts&&... args) {
  if (!receiver) return {};
  return receiver->InvokeReturn(static_cast<int32_t>(msg), sys::MakeArgs(std::forward<Ts>(args)...));
}

}  // namespace Vosk
