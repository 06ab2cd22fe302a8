#pragma once
// The gzip container around deflate data, as level strings carry their documents. Decompression stops at a
// limit, so a small input that inflates hugely is an error, not a memory exhaustion.
#include "engine/data/Bytes.h"

namespace lf {

constexpr int GzipFastest = 1;
constexpr int GzipDefaultLevel = 6;
constexpr int GzipBestCompression = 9;
constexpr size_t GzipDefaultLimit = 16 * 1024 * 1024;

// `level` from 0 (stored) to 9 (best); other values throw DataError.
Bytes GzipCompress(ByteView data, int level = GzipDefaultLevel);
// One gzip member, its check sum and length verified. Throws DataError for input that is not gzip, truncated
// or corrupt, followed by anything, or that inflates past `maxBytes`.
Bytes GzipDecompress(ByteView data, size_t maxBytes = GzipDefaultLimit);

}  // namespace lf
