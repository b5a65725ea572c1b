#pragma once
// Table rows read and write their JSON through two functions compiled once, in the row's own
// source file, rather than in every file that reads a table: the record conventions are heavy
// templates, and a table reader holds dozens of row types. The conventions themselves are the
// runtime's (runtime/json/JsonConvert.h).
//
//   struct Row { int32_t Id = 0; SYS_JSON_FIELDS(Row, Id) MAROVIA_ROW_JSON_HOOKS };
//   MAROVIA_ROW_JSON_DEFINE(Row)   // in Row's source file, in its namespace
#include "runtime/json/JsonError.h"

#define MAROVIA_ROW_JSON_HOOKS            \
  void ReadJson(const ::sys::Json& in);   \
  void WriteJson(::sys::Json& out) const;

#define MAROVIA_ROW_JSON_DEFINE(Type)                                                         \
  void Type::ReadJson(const ::sys::Json& in) { ::sys::json_detail::ReadRecord(in, *this); } \
  void Type::WriteJson(::sys::Json& out) const { ::sys::json_detail::WriteRecord(out, *this); }
