/*
 * Supplies the parts of JsonRecord that need no template: parsing without exceptions, naming
 * unread members, shortening floats and logging malformed text.
 */
#include "engine/io/JsonRecord.h"

#include <algorithm>
#include <string>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {

constexpr size_t kExcerptBytes = 60;

// The start of the text on one line, cut on a UTF-8 character boundary.
std::string Excerpt(const std::string& text) {
    size_t end = text.size();
    if (end > kExcerptBytes) {
        // Index end is the first byte left out. If a two-byte character fills bytes 59 and 60, end
        // steps back to 59 and the character is dropped whole.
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

// Recursion writes the parents first: "words", then "words[2]", then "words[2].index". The null
// root gives "".
std::string JsonRecord::PathText(const Path* path) {
    if (path == nullptr) return {};
    std::string text = PathText(path->parent);
    if (path->member == nullptr) return text + "[" + std::to_string(path->index) + "]";
    return text.empty() ? std::string(path->member) : text + "." + path->member;
}

// Widening 0.1f directly would print as 0.10000000149011612; going through the decimal text gives
// 0.1.
double JsonRecord::ShortestDouble(float value) {
    return FloatText::Parse(FloatText::Shortest(value)).value_or(value);
}

void JsonRecord::WarnMalformed(const char* mangledRecordName, const std::string& text) {
    Log::Warning("JsonRecord: malformed " + DemangledTypeName(mangledRecordName) + " text '" + Excerpt(text) + "'");
}

}  // namespace engine
