#pragma once
// engine::DateTime on the wire: the MessagePack timestamp extension (type -1) in the smallest
// of its three forms. A local time is converted to UTC first; UTC and unmarked times are
// written as they are. Every time reads back marked UTC.
#include "engine/runtime/DateTime.h"
#include "game/DataTable/Format/RecordFormatter.h"

template <>
struct RecordFormatter<engine::DateTime> {
  static void Write(RecordWriter& w, const engine::DateTime& v);
  static void Read(RecordValue v, engine::DateTime& out);
};
