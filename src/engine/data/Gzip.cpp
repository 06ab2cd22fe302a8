/*
 * Compresses and inflates whole buffers in memory with zlib's streaming calls. Each direction
 * wraps its z_stream in a small class whose destructor frees zlib's state, also when an exception
 * leaves the loop. Both loops hand zlib at most a 32-bit count of input at a time, add back what
 * it left unread and run until it reports the end of the stream.
 */
#include "engine/data/Gzip.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <limits>

namespace lf {

namespace {

// 15 bits of window, plus 16 for the gzip wrapper instead of zlib's.
constexpr int GzipWindowBits = 15 + 16;
constexpr int MemoryLevel = 8;
constexpr size_t ChunkSize = 64 * 1024;

// zlib counts in 32 bits; feeds larger buffers in pieces.
uInt PieceOf(size_t size) { return static_cast<uInt>(std::min<size_t>(size, std::numeric_limits<uInt>::max())); }

class Deflater {
public:
    explicit Deflater(int level) {
        if (deflateInit2(&_stream, level, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw DataError("gzip compression could not start");
    }
    ~Deflater() { deflateEnd(&_stream); }
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

class Inflater {
public:
    Inflater() {
        if (inflateInit2(&_stream, GzipWindowBits) != Z_OK) throw DataError("gzip decompression could not start");
    }
    ~Inflater() { inflateEnd(&_stream); }
    z_stream& Stream() { return _stream; }

private:
    z_stream _stream{};
};

}  // namespace

Bytes GzipCompress(ByteView data, int level) {
    // Checked here because zlib itself takes -1 to mean its default level.
    if (level < 0 || level > GzipBestCompression) throw DataError(fmt::format("gzip has no level {}", level));
    Deflater deflater(level);
    z_stream& stream = deflater.Stream();
    // The bound normally lets one pass finish; the loop grows the output if it does not.
    Bytes output(deflateBound(&stream, static_cast<uLong>(data.size())));
    stream.next_in = const_cast<Bytef*>(data.data());
    size_t inputLeft = data.size();
    size_t produced = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        if (produced == output.size()) output.resize(output.size() + ChunkSize);
        stream.avail_in = PieceOf(inputLeft);
        inputLeft -= stream.avail_in;
        stream.next_out = output.data() + produced;
        stream.avail_out = PieceOf(output.size() - produced);
        const uInt room = stream.avail_out;
        // Z_FINISH goes in once the last piece is handed over, since it tells zlib that no input
        // follows.
        result = deflate(&stream, inputLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (result == Z_STREAM_ERROR) throw DataError("gzip compression failed");
        produced += room - stream.avail_out;
        inputLeft += stream.avail_in;
    }
    output.resize(produced);
    return output;
}

Bytes GzipDecompress(ByteView data, size_t maxBytes) {
    Inflater inflater;
    z_stream& stream = inflater.Stream();
    stream.next_in = const_cast<Bytef*>(data.data());
    size_t inputLeft = data.size();
    Bytes output;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.avail_in = PieceOf(inputLeft);
        inputLeft -= stream.avail_in;
        // One byte past the limit shows that the limit was passed.
        const size_t used = output.size();
        // The check at the end of each pass keeps used at or below maxBytes, so this cannot wrap.
        // With a limit of 100 and nothing written, the room is 101 bytes.
        const size_t roomToLimit = maxBytes - used;
        const size_t room = roomToLimit >= ChunkSize ? ChunkSize : roomToLimit + 1;
        output.resize(used + room);
        stream.next_out = output.data() + used;
        stream.avail_out = PieceOf(room);
        result = inflate(&stream, Z_NO_FLUSH);
        output.resize(static_cast<size_t>(stream.next_out - output.data()));
        inputLeft += stream.avail_in;
        if (output.size() > maxBytes)
            throw DataError(fmt::format("gzip data inflates past the limit of {} bytes", maxBytes));
        if (result == Z_NEED_DICT || result == Z_DATA_ERROR) throw DataError("gzip data is corrupt or not gzip");
        if (result == Z_MEM_ERROR) throw std::bad_alloc();
        // Z_BUF_ERROR alone means that no progress was possible; with no input left either, the
        // stream stopped before its end. Empty input ends here too.
        if (result == Z_BUF_ERROR && inputLeft == 0 && stream.avail_in == 0) throw DataError("gzip data is truncated");
    }
    // inflate stops after the first member, so a second one appended to it is refused as well.
    if (stream.avail_in != 0 || inputLeft != 0) throw DataError("gzip data is followed by other bytes");
    return output;
}

}  // namespace lf
