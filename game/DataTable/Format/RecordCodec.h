#pragma once
// The record codec: the one entry point for turning tables and save records into bytes and
// back. Include this header (not the codec library's) to encode or decode.
//
// Declaring a record (see RecordFields.h):
//
//   struct Save_Module {
//     int32_t havedId = 0;
//     int32_t groupId = 0;
//     engine::DateTime acquiredTime;
//     HALCY_RECORD_FIELDS(Save_Module, havedId, groupId, acquiredTime)
//   };
//
// Field kinds (RecordFormatter.h has the full list): bool, int8..int64 / uint8..uint64
// (shortest integer form), float (always float 32), double (always float 64), std::string,
// std::optional<std::string> for a text that may be nil, enums (their integer value),
// std::vector<T>, OrderedMap<int32_t, T> (a map in insertion order), nested records by value,
// std::shared_ptr<Record> for a record reference that may be nil, BigDouble ([mantissa,
// exponent]) and engine::DateTime (timestamp extension -1, local times converted to UTC).
//
//   std::vector<uint8_t> bytes = EncodeRecord(record);
//   Save_Module back = DecodeRecord<Save_Module>(bytes);   // throws RecordDecodeError
//
// A top-level value may be any of those kinds (a record, a list, a dictionary ...).
#include <cstdint>
#include <span>
#include <vector>

#include "game/DataTable/Format/BigDoubleFormatter.h"
#include "game/DataTable/Format/DateTimeFormatter.h"
#include "game/DataTable/Format/DecodeLimits.h"
#include "game/DataTable/Format/DecodedMessage.h"
#include "game/DataTable/Format/RecordFormatter.h"

template <typename T>
std::vector<std::uint8_t> EncodeRecord(const T& value) {
  std::vector<std::uint8_t> bytes;
  RecordWriter writer(bytes);
  RecordFormatter<T>::Write(writer, value);
  return bytes;
}

// Decodes the first value of the bytes as T. Bytes after it are not read.
template <typename T>
T DecodeRecord(std::span<const std::uint8_t> bytes, const DecodeLimits& limits = {}) {
  const DecodedMessage message(bytes, limits);
  T value{};
  RecordFormatter<T>::Read(message.Root(), value);
  return value;
}
