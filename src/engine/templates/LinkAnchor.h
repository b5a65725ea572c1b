#pragma once
// Placed after an engine component's field declaration (ENGINE_COMPONENT_FIELDS): a function the
// template registry calls, so that a program linking the engine statically keeps the component's
// source, and with it its reader and cloner, also when only templates name the component
// (TemplateRegistry.cpp lists them).
#define ENGINE_LINK_ANCHOR(Type)    \
  void EngineLinkAnchor_##Type();   \
  void EngineLinkAnchor_##Type() {} \
  static_assert(true)
