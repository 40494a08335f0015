// The gzip reader over any bytes: it accepts at most kMaxInflatedBytes and gives a reason for each
// refusal. The bytes themselves, compressed as gzip, read back exactly, and cut by a byte are refused.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Gzip.h"

using engine::Gzip;

namespace {

// data as one gzip stream (zlib's window bits 15, plus 16 for the gzip wrapper).
std::string Compress(std::string_view data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string reason;
    const std::optional<std::string> inflated = Gzip::Inflate(bytes, reason);
    if (inflated ? inflated->size() > Gzip::kMaxInflatedBytes : reason.empty()) std::abort();

    const std::string compressed = Compress(bytes);
    if (Gzip::Inflate(compressed, reason) != std::string(bytes)) std::abort();
    reason.clear();
    if (Gzip::Inflate(std::string_view(compressed).substr(0, compressed.size() - 1), reason) || reason.empty()) std::abort();
    return 0;
}
