#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

// One member of a JSON record: its name in the text and the member it reads and writes.
template <class Record, class Member>
struct JsonField {
    constexpr JsonField(const char* fieldName, Member Record::*fieldMember) : name(fieldName), member(fieldMember) {}
    const char* name;
    Member Record::*member;
};

// A record lists its fields once, in the order they are written, and the list drives both
// directions:
//   struct WordData {
//       std::string word;
//       bool isFound = false;
//       static constexpr auto kFields = std::make_tuple(JsonField("word", &WordData::word),
//                                                       JsonField("isFound", &WordData::isFound));
//   };
// Members may be bool, int, long long, float, double, std::string, records and std::vectors of
// any of these.
template <class T>
concept JsonRecordType = requires { std::tuple_size<std::remove_cvref_t<decltype(T::kFields)>>::value; };

// Writes records as JSON with members in field order and reads them back tolerantly: a missing
// member or one of the wrong type keeps the record's current value, unknown members are ignored.
// A reader that must know what it could not take passes a list for the unread members. Nothing
// here throws on bad input.
class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    template <JsonRecordType T>
    static Json ToJson(const T& record) { return Write(record); }

    // Compact text, e.g. {"word":"cat","isFound":false}.
    template <JsonRecordType T>
    static std::string ToString(const T& record) {
        return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    // The path of each member a read could not take, in field order: a member of the wrong
    // type (null included) or an integer outside its member's range, e.g. "gold", "origin.q",
    // "words[2].index", "order[1]"; "" when the record itself is not an object.
    using Unread = std::vector<std::string>;

    template <JsonRecordType T>
    static void FromJson(const Json& json, T& record) { Read(json, record, nullptr, nullptr); }
    // The same, appending to unread what it could not take.
    template <JsonRecordType T>
    static void FromJson(const Json& json, T& record, Unread& unread) { Read(json, record, &unread, nullptr); }

    // A record read from text; nullopt (and one warning with an excerpt) when the text is not a
    // JSON object.
    template <JsonRecordType T>
    static std::optional<T> Parse(const std::string& text) { return Parse<T>(text, nullptr); }
    // The same, appending to unread the members of the object it could not take.
    template <JsonRecordType T>
    static std::optional<T> Parse(const std::string& text, Unread& unread) { return Parse<T>(text, &unread); }

    // Any JSON document; nullopt when the text is malformed.
    static std::optional<Json> ParseDocument(const std::string& text);

private:
    // Where a value sits in the document: a member of the parent, or an element when member is
    // null. Made into text only for a value that is reported.
    struct Path {
        const Path* parent;
        const char* member;
        size_t index;
    };

    template <JsonRecordType T>
    static std::optional<T> Parse(const std::string& text, Unread* unread) {
        const std::optional<Json> document = ParseDocument(text);
        if (!document || !document->is_object()) {
            WarnMalformed(typeid(T).name(), text);
            return std::nullopt;
        }
        T record{};
        Read(*document, record, unread, nullptr);
        return record;
    }

    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class Allocator>
    struct IsVector<std::vector<T, Allocator>> : std::true_type {};

    template <class T>
    static constexpr bool kScalar = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, long long> ||
                                    std::is_same_v<T, float> || std::is_same_v<T, double> ||
                                    std::is_same_v<T, std::string>;

    template <class T>
    static Json Write(const T& value) {
        if constexpr (JsonRecordType<T>) {
            Json object = Json::object();
            std::apply([&](const auto&... field) { ((object[field.name] = Write(value.*field.member)), ...); }, T::kFields);
            return object;
        } else if constexpr (IsVector<T>::value) {
            Json array = Json::array();
            for (const typename T::value_type& element : value) array.push_back(Write(element));
            return array;
        } else if constexpr (std::is_same_v<T, float>) {
            return ShortestDouble(value);
        } else {
            static_assert(kScalar<T>, "JsonRecord: unsupported member type");
            return value;
        }
    }

    template <class T>
    static void Read(const Json& json, T& value, Unread* unread, const Path* path) {
        if (!ReadValue(json, value, unread, path) && unread != nullptr) unread->push_back(PathText(path));
    }

    // False when the value cannot be taken for the member; a record or vector reports its own
    // members and elements and is false only when it is not an object or an array.
    template <class T>
    static bool ReadValue(const Json& json, T& value, Unread* unread, const Path* path) {
        if constexpr (JsonRecordType<T>) {
            if (!json.is_object()) return false;
            std::apply([&](const auto&... field) { (ReadMember(json, field.name, value.*field.member, unread, path), ...); },
                       T::kFields);
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) return false;
            T elements;
            elements.reserve(json.size());
            for (size_t i = 0; i < json.size(); ++i) {
                typename T::value_type element{};
                const Path at{path, nullptr, i};
                Read(json[i], element, unread, &at);
                elements.push_back(std::move(element));
            }
            value = std::move(elements);
            return true;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return false;
            value = json.get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return false;
            value = json.get_ref<const std::string&>();
            return true;
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!json.is_number()) return false;
            value = json.get<T>();
            return true;
        } else {
            static_assert(kScalar<T>, "JsonRecord: unsupported member type");
            if (json.is_number_unsigned()) return Narrow(json.get<std::uint64_t>(), value);
            if (json.is_number_integer()) return Narrow(json.get<std::int64_t>(), value);
            return false;
        }
    }

    template <class Number, class T>
    static bool Narrow(Number number, T& value) {
        if (!std::in_range<T>(number)) return false;
        value = static_cast<T>(number);
        return true;
    }

    template <class T>
    static void ReadMember(const Json& object, const char* name, T& value, Unread* unread, const Path* parent) {
        const auto found = object.find(name);
        if (found == object.end()) return;
        const Path at{parent, name, 0};
        Read(*found, value, unread, &at);
    }

    static std::string PathText(const Path* path);
    // The double nearest to the float's shortest decimal form, so 0.1f is written as 0.1.
    static double ShortestDouble(float value);
    static void WarnMalformed(const char* mangledRecordName, const std::string& text);
};

}  // namespace engine
