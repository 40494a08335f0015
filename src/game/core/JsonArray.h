#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

// Arrays as compact JSON documents of the form {"private_ad":[...]} and back. Elements are records
// with a field list (see engine::JsonRecord) or scalars such as strings.
class JsonArray {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> private_ad;
        static constexpr auto kFields = std::make_tuple(engine::JsonField("private_ad", &Wrapper::private_ad));
    };

    template <class T>
    static std::string ToJson(const std::vector<T>& items) {
        return engine::JsonRecord::ToString(Wrapper<T>{items});
    }

    // The elements of the document, read tolerantly: a missing "private_ad" gives an empty array.
    // nullopt, with a warning from the JSON reader, when the text is not a JSON object.
    template <class T>
    static std::optional<std::vector<T>> FromJson(const std::string& text) {
        std::optional<Wrapper<T>> wrapper = engine::JsonRecord::Parse<Wrapper<T>>(text);
        if (!wrapper) return std::nullopt;
        return std::move(wrapper->private_ad);
    }
};
