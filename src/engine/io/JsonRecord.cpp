#include "engine/io/JsonRecord.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kExcerptBytes = 60;

std::string Demangle(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// The start of the text on one line, cut on a UTF-8 character boundary.
std::string Excerpt(const std::string& text) {
    size_t end = text.size();
    if (end > kExcerptBytes) {
        end = kExcerptBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    }
    std::string excerpt = text.substr(0, end);
    std::replace_if(excerpt.begin(), excerpt.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return end < text.size() ? excerpt + "..." : excerpt;
}

}  // namespace

std::optional<JsonRecord::Json> JsonRecord::ParseDocument(const std::string& text) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

double JsonRecord::ShortestDouble(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double result = value;
    std::from_chars(digits, written.ptr, result);
    return result;
}

void JsonRecord::WarnMalformed(const char* mangledRecordName, const std::string& text) {
    Log::Warning("JsonRecord: malformed " + Demangle(mangledRecordName) + " text '" + Excerpt(text) + "'");
}

}  // namespace engine
