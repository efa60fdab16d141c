/*
 * Builds the archive in a libzip memory buffer, closes it so that libzip writes it out, then
 * reopens the buffer and copies the bytes into a string. A refused part, close or reopening gives
 * an empty string.
 */
#include "content/devtools/ZipParts.h"

#include <zip.h>

#include <cstdio>

namespace content::devtools {

std::string ZipParts(const std::vector<ZipPart>& parts) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (buffer == nullptr) return {};
  zip_source_keep(buffer);  // read back after the archive closes
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  std::string out;
  if (archive == nullptr) zip_source_free(buffer);  // the reference the archive would have taken
  if (archive != nullptr) {
    bool ok = true;
    for (const auto& [name, bytes] : parts) {
      // The last argument 0 leaves the bytes owned by parts, and libzip reads them only on
      // closing, so parts must stay unchanged until then.
      zip_source_t* s = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
      if (s == nullptr || zip_file_add(archive, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        // A source that wasn't added still belongs to the caller.
        zip_source_free(s);
        ok = false;
        break;
      }
    }
    if (!ok) zip_discard(archive);
    else if (zip_close(archive) == 0 && zip_source_open(buffer) == 0) {
      zip_source_seek(buffer, 0, SEEK_END);
      const zip_int64_t size = zip_source_tell(buffer);
      zip_source_seek(buffer, 0, SEEK_SET);
      if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        if (zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size)) != size) out.clear();
      }
      zip_source_close(buffer);
    }
  }
  // Drops the extra reference taken by zip_source_keep.
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

}  // namespace content::devtools
