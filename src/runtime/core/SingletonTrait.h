#pragma once
// Whether a type is a singleton: a service reached through a static I() (sys::Singleton's, or a
// manager's own). No scope registers one, so the scope lookups refuse it at compile time: asked of
// a scope, it would be a silent null.
#include <type_traits>

namespace sys {

template <class T>
struct IsSingleton : std::bool_constant<requires { T::I(); }> {};
template <class T>
inline constexpr bool IsSingletonV = IsSingleton<T>::value;

}  // namespace sys
