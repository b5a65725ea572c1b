#pragma once
// Records read and write their JSON through two functions compiled once, in the record's own
// source file, rather than in every file that reads or saves one: the conventions of
// JsonConvert.h are heavy templates, and a save model or table reader holds dozens of records.
// Every saved record and table row takes this form:
//
//   // Row.h: the field list (JsonFields.h) and the hooks, no JSON library
//   struct Row { int32_t Id = 0; SYS_JSON_FIELDS(Row, Id) SYS_JSON_HOOKS(Row) };
//   // Row.cpp, in Row's namespace
//   SYS_JSON_DEFINE(Row)
//
// A record whose read or write does more than its field list defines that hook itself, calling
// sys::ReadFields / sys::WriteFields (JsonConvert.h) for the listed members, and defines the
// other with SYS_JSON_DEFINE_WRITE / SYS_JSON_DEFINE_READ. A record derived from one with hooks
// declares hooks of its own (checked at compile time), so it never writes as its base.
#include "runtime/json/JsonFwd.h"

#define SYS_JSON_HOOKS(Type)               \
 public:                                   \
  using SysJsonHooksSelf = Type;           \
  void ReadJson(const ::sys::Json& in);    \
  void WriteJson(::sys::Json& out) const;

// In the record's source, which includes runtime/json/JsonConvert.h.
#define SYS_JSON_DEFINE_READ(Type) \
  void Type::ReadJson(const ::sys::Json& in) { ::sys::ReadFields(in, *this); }
#define SYS_JSON_DEFINE_WRITE(Type) \
  void Type::WriteJson(::sys::Json& out) const { ::sys::WriteFields(out, *this); }
#define SYS_JSON_DEFINE(Type)  \
  SYS_JSON_DEFINE_READ(Type)   \
  SYS_JSON_DEFINE_WRITE(Type)
