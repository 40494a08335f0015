/*
 * Decompresses one gzip stream held in memory by running zlib in 64 KiB rounds and appending each
 * round to the result. Every failure becomes an empty optional plus a reason text.
 */
#include "engine/io/Gzip.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

// zlib reads a gzip header and trailer with this window setting.
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr size_t kChunkBytes = 64 * 1024;

}  // namespace

std::optional<std::string> Gzip::Inflate(std::string_view compressed, std::string& reason) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) {
        reason = "zlib cannot start";
        return std::nullopt;
    }
    // zlib takes a non-const pointer but only reads the input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string inflated;
    std::array<char, kChunkBytes> chunk;
    int status = Z_OK;
    // Size is tested after each round, so the text can overshoot the limit by at most one chunk
    // before the loop stops.
    while (status == Z_OK && inflated.size() <= kMaxInflatedBytes) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        inflated.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // This goes first because the round that crosses the limit may also have reached the stream's
    // end.
    if (inflated.size() > kMaxInflatedBytes) {
        reason = "inflates past " + std::to_string(kMaxInflatedBytes) + " bytes";
    } else if (status == Z_BUF_ERROR) {
        reason = "ends early";
    } else if (status != Z_STREAM_END) {
        reason = stream.msg != nullptr ? stream.msg : "zlib error " + std::to_string(status);
    } else if (stream.avail_in > 0) {
        // A second gzip stream appended to the first also lands here.
        reason = "bytes after the end of the stream";
    } else {
        inflateEnd(&stream);
        return inflated;
    }
    // The reason is copied before zlib's state is freed.
    inflateEnd(&stream);
    return std::nullopt;
}

}  // namespace engine
