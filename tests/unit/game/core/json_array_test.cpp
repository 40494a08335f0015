/*
 * Pins the text form that JsonArray writes and reads: an object whose "private_ad" member holds an
 * array of records or of strings. The cases run from writing, through documents carried as strings
 * inside other documents, to reading text of varying shape. An object that parses gives a list,
 * which may be empty, while text that is not a JSON object gives no value at all.
 */
#include "game/core/JsonArray.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/WordData.h"
#include "unit/engine/io/IoTestSupport.h"

namespace {

std::vector<WordData> CatAndDog() { return {{"CAT", 0, false}, {"DOG", 2, true}}; }

TEST(JsonArrayTest, RecordsAreWrittenCompactlyInFieldOrder) {
    EXPECT_EQ(JsonArray::ToJson(CatAndDog()),
              R"({"private_ad":[{"word":"CAT","hintShow":0,"completed":false},{"word":"DOG","hintShow":2,"completed":true}]})");
    EXPECT_EQ(JsonArray::ToJson(std::vector<WordData>{}), R"({"private_ad":[]})");
}

TEST(JsonArrayTest, NestedDocumentsAreEscapedOnceMoreAtEachLevel) {
    const std::string inner = JsonArray::ToJson(std::vector<WordData>{{"A\"B\\", 0, false}});
    const std::string outer = JsonArray::ToJson(std::vector<std::string>{inner, inner});
    EXPECT_EQ(inner, R"({"private_ad":[{"word":"A\"B\\","hintShow":0,"completed":false}]})");
    EXPECT_TRUE(nlohmann::json::accept(outer));
    const auto strings = JsonArray::FromJson<std::string>(outer);
    ASSERT_TRUE(strings);
    ASSERT_EQ(strings->size(), 2u);
    EXPECT_EQ((*strings)[1], inner);
    const auto words = JsonArray::FromJson<WordData>((*strings)[0]);
    ASSERT_TRUE(words);
    EXPECT_EQ((*words)[0].word, "A\"B\\");
}

TEST(JsonArrayTest, ReadingIsTolerant) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"what was written", JsonArray::ToJson(CatAndDog()), {"CAT", "DOG"}},
        {"empty array", R"({"private_ad":[]})", {}},
        {"members in any order, unknown ones ignored", R"({"x":1,"private_ad":[{"completed":true,"y":[],"word":"OWL"}]})",
         {"OWL"}},
        {"no array member", R"({"other":[1]})", {}},
        {"array member of another type", R"({"private_ad":"CAT"})", {}},
        {"white space", " {\n \"private_ad\" : [ { \"word\" : \"EEL\" } ] }\n", {"EEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto records = JsonArray::FromJson<WordData>(c.text);
        ASSERT_TRUE(records);
        std::vector<std::string> words;
        for (const WordData& record : *records) words.push_back(record.word);
        EXPECT_EQ(words, c.words);
    }
    // Members absent from a record keep their defaults: hintShow is not in the text and reads as
    // 0.
    const auto partial = JsonArray::FromJson<WordData>(R"({"private_ad":[{"word":"OWL","completed":true}]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ((*partial)[0].hintShow, 0);
    EXPECT_TRUE((*partial)[0].completed);
}

TEST(JsonArrayTest, TextThatIsNoJsonObjectReadsAsNothingWithAWarning) {
    // The bare array and null are valid JSON and still refused, because the root must be an
    // object. Each refusal logs exactly one warning.
    for (const std::string text : {"", "{\"private_ad\":[", "[{\"word\":\"CAT\"}]", "null", "garbage"}) {
        SCOPED_TRACE(text);
        io_test::LogRecorder log;
        EXPECT_FALSE(JsonArray::FromJson<WordData>(text));
        EXPECT_EQ(log.Warnings().size(), 1u);
    }
}

}  // namespace
