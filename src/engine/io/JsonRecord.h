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
// Nothing here throws on bad input.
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

    template <JsonRecordType T>
    static void FromJson(const Json& json, T& record) { Read(json, record); }

    // A record read from text; nullopt (and one warning with an excerpt) when the text is not a
    // JSON object.
    template <JsonRecordType T>
    static std::optional<T> Parse(const std::string& text) {
        const std::optional<Json> document = ParseDocument(text);
        if (!document || !document->is_object()) {
            WarnMalformed(typeid(T).name(), text);
            return std::nullopt;
        }
        T record{};
        Read(*document, record);
        return record;
    }

    // Any JSON document; nullopt when the text is malformed.
    static std::optional<Json> ParseDocument(const std::string& text);

private:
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
    static void Read(const Json& json, T& value) {
        if constexpr (JsonRecordType<T>) {
            if (!json.is_object()) return;
            std::apply([&](const auto&... field) { (ReadMember(json, field.name, value.*field.member), ...); }, T::kFields);
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) return;
            T elements;
            elements.reserve(json.size());
            for (const Json& item : json) {
                typename T::value_type element{};
                Read(item, element);
                elements.push_back(std::move(element));
            }
            value = std::move(elements);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (json.is_boolean()) value = json.get<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (json.is_string()) value = json.get_ref<const std::string&>();
        } else if constexpr (std::is_floating_point_v<T>) {
            if (json.is_number()) value = json.get<T>();
        } else {
            static_assert(kScalar<T>, "JsonRecord: unsupported member type");
            if (json.is_number_unsigned()) {
                const auto number = json.get<std::uint64_t>();
                if (std::in_range<T>(number)) value = static_cast<T>(number);
            } else if (json.is_number_integer()) {
                const auto number = json.get<std::int64_t>();
                if (std::in_range<T>(number)) value = static_cast<T>(number);
            }
        }
    }

    template <class T>
    static void ReadMember(const Json& object, const char* name, T& value) {
        if (const auto found = object.find(name); found != object.end()) Read(*found, value);
    }

    // The double nearest to the float's shortest decimal form, so 0.1f is written as 0.1.
    static double ShortestDouble(float value);
    static void WarnMalformed(const char* mangledRecordName, const std::string& text);
};

}  // namespace engine
