#pragma once
// Bounds of one decode, so a damaged or hostile file fails with a RecordDecodeError instead
// of exhausting memory: the parser allocates an array's or map's slots as soon as it reads
// the header, so every header is capped, and so is the nesting depth. DecodedMessage also
// caps each header by the input's size, which is what bounds the allocation; the array and
// map caps sit far above anything the game writes, because the writer has no cap of its own
// (the module inventory grows without limit) and a save it wrote must always read back.
#include <cstddef>

struct DecodeLimits {
  std::size_t maxArrayLength = 1u << 24;  // elements of one array
  std::size_t maxMapLength = 1u << 24;    // pairs of one map
  std::size_t maxStringBytes = 1u << 20;  // bytes of one text
  std::size_t maxBinaryBytes = 0;         // no record holds binary data
  std::size_t maxExtBytes = 16;           // timestamps are at most 12 bytes
  std::size_t maxDepth = 16;              // nesting of arrays and maps
};
