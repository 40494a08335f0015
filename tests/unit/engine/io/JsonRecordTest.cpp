/*
 * Checks the conversion between plain structs and JSON text. Each struct lists its members in
 * kFields, and JsonRecord uses that list for writing, for reading and for the paths it reports.
 * Writing must give compact text in a fixed order; reading changes a record in place and leaves a
 * member alone when the document has nothing suitable for it. Text that cannot be a record at all
 * gives an empty optional and a logged warning, which the tests catch with a recorder.
 */
#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

#include "IoTestSupport.h"

namespace {

using engine::JsonField;
using engine::JsonRecord;
using io_test::LogRecorder;

struct WordData {
    std::string word;
    bool isFound = false;
    int index = 0;
    // Pairs a JSON name with a pointer to the member. The order here is the order of writing and
    // of the reported paths, and a member left out of the list would be neither written nor read.
    // Being static, the list adds nothing to the aggregate, so WordData{"cat", true, 0} still
    // works.
    static constexpr auto kFields = std::make_tuple(JsonField("word", &WordData::word), JsonField("isFound", &WordData::isFound),
                                                    JsonField("index", &WordData::index));
    bool operator==(const WordData&) const = default;
};

struct Cell {
    int q = 0;
    int r = 0;
    static constexpr auto kFields = std::make_tuple(JsonField("q", &Cell::q), JsonField("r", &Cell::r));
    bool operator==(const Cell&) const = default;
};

struct LevelData {
    std::string theme;
    std::vector<WordData> words;
    std::vector<int> order;
    std::vector<std::string> hints;
    Cell origin;
    long long seed = 0;
    float speed = 0;
    double ratio = 0;
    static constexpr auto kFields = std::make_tuple(
        JsonField("theme", &LevelData::theme), JsonField("words", &LevelData::words), JsonField("order", &LevelData::order),
        JsonField("hints", &LevelData::hints), JsonField("origin", &LevelData::origin), JsonField("seed", &LevelData::seed),
        JsonField("speed", &LevelData::speed), JsonField("ratio", &LevelData::ratio));
    bool operator==(const LevelData&) const = default;
};

LevelData SampleLevel() {
    LevelData level;
    level.theme = "Forêt \"verte\"";
    level.words = {{"cat", true, 0}, {"ключ", false, 1}};
    level.order = {2, 0, -1};
    level.hints = {"one", ""};
    level.origin = {3, -4};
    // Above the range of a 32-bit int, so a reader or writer that went through int would lose it.
    // The float below must come out as 0.1, not with the extra digits it has when widened to
    // double.
    level.seed = 5000000000LL;
    level.speed = 0.1f;
    level.ratio = 2.5e-7;
    return level;
}

TEST(JsonRecordTest, WritesCompactTextWithMembersInFieldOrder) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    WordData escaped{"say \"hi\"\n\\", true, -3};
    LevelData floats;
    floats.speed = 1.5f;
    floats.ratio = 0.1;
    LevelData roundFloat;
    // A whole number in a float keeps its ".0", so the text still shows it as a fraction type;
    // 1e21 is written with an exponent.
    roundFloat.speed = 3.0f;
    roundFloat.ratio = 1e21;
    const Case cases[] = {
        {R"({"word":"cat","isFound":false,"index":0})", JsonRecord::ToString(WordData{"cat", false, 0})},
        {R"({"word":"say \"hi\"\n\\","isFound":true,"index":-3})", JsonRecord::ToString(escaped)},
        {R"({"word":"🐝","isFound":false,"index":7})", JsonRecord::ToString(WordData{"🐝", false, 7})},
        {R"({"q":3,"r":-4})", JsonRecord::ToString(Cell{3, -4})},
        {R"({"theme":"","words":[],"order":[],"hints":[],"origin":{"q":0,"r":0},"seed":0,"speed":0.0,"ratio":0.0})",
         JsonRecord::ToString(LevelData{})},
        {R"({"theme":"Forêt \"verte\"","words":[{"word":"cat","isFound":true,"index":0},{"word":"ключ","isFound":false,"index":1}],)"
         R"("order":[2,0,-1],"hints":["one",""],"origin":{"q":3,"r":-4},"seed":5000000000,"speed":0.1,"ratio":2.5e-07})",
         JsonRecord::ToString(SampleLevel())},
        {R"({"theme":"","words":[],"order":[],"hints":[],"origin":{"q":0,"r":0},"seed":0,"speed":1.5,"ratio":0.1})",
         JsonRecord::ToString(floats)},
        {R"({"theme":"","words":[],"order":[],"hints":[],"origin":{"q":0,"r":0},"seed":0,"speed":3.0,"ratio":1e+21})",
         JsonRecord::ToString(roundFloat)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(JsonRecordTest, ToJsonKeepsFieldOrderInTheDocument) {
    const JsonRecord::Json json = JsonRecord::ToJson(SampleLevel());
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    // With sorted keys "hints" would come first, so this order shows that the document keeps the
    // order of insertion.
    EXPECT_EQ(keys, (std::vector<std::string>{"theme", "words", "order", "hints", "origin", "seed", "speed", "ratio"}));
    EXPECT_TRUE(json["words"][0]["isFound"].is_boolean());
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedNotThrown) {
    // The byte FF cannot occur in UTF-8 and becomes EF BF BD, the encoding of the replacement
    // character U+FFFD. The rest of the text stays.
    EXPECT_EQ(JsonRecord::ToString(WordData{"bad \xFF byte", false, 0}), "{\"word\":\"bad \xEF\xBF\xBD byte\",\"isFound\":false,\"index\":0}");
}

TEST(JsonRecordTest, ReadsTolerantly) {
    // The values differ from the defaults of WordData, so a member that was kept can be told from
    // one that was reset.
    const WordData start{"keep", true, 9};
    struct Case {
        const char* name;
        const char* text;
        WordData expected;
    };
    const Case cases[] = {
        {"all members", R"({"word":"dog","isFound":false,"index":2})", {"dog", false, 2}},
        {"any order", R"({"index":2,"word":"dog","isFound":false})", {"dog", false, 2}},
        {"missing members keep the current value", R"({"word":"dog"})", {"dog", true, 9}},
        {"empty object", "{}", start},
        {"unknown members are ignored", R"({"colour":"red","word":"dog","extra":{"a":[1]}})", {"dog", true, 9}},
        {"wrong types keep the current value", R"({"word":5,"isFound":1,"index":"3"})", start},
        {"null keeps the current value", R"({"word":null,"isFound":null,"index":null})", start},
        {"a fraction is not an int", R"({"index":1.5})", start},
        {"out of int range", R"({"index":5000000000})", start},
        {"below int range", R"({"index":-5000000000})", start},
        {"int limits", R"({"index":-2147483648})", {"keep", true, -2147483648}},
        {"unsigned that fits", R"({"index":2147483647})", {"keep", true, 2147483647}},
        {"an array is not a record", "[1,2]", start},
    };
    for (const Case& c : cases) {
        WordData record = start;
        const auto document = JsonRecord::ParseDocument(c.text);
        ASSERT_TRUE(document) << c.name;
        JsonRecord::FromJson(*document, record);
        EXPECT_EQ(record, c.expected) << c.name;
    }
}

TEST(JsonRecordTest, ReadsNestedRecordsAndVectorsTolerantly) {
    LevelData level;
    JsonRecord::FromJson(JsonRecord::Json::parse(R"({
        "words": [{"word":"a","isFound":true}, 5, {"index":"x","word":"c"}],
        "order": [1, "two", 3, 4.5, true],
        "hints": ["x", 1, null],
        "origin": {"q": 7, "r": "bad"},
        "seed": -9000000000,
        "speed": 2,
        "ratio": 0.25
    })"), level);
    EXPECT_EQ(level.words, (std::vector<WordData>{{"a", true, 0}, {}, {"c", false, 0}}));
    // An element that cannot be read still takes its place with a default value, so later elements
    // keep their index: "two", 4.5 and true become 0 while 3 stays third. The second word is a
    // default record for the same reason.
    EXPECT_EQ(level.order, (std::vector<int>{1, 0, 3, 0, 0}));
    EXPECT_EQ(level.hints, (std::vector<std::string>{"x", "", ""}));
    EXPECT_EQ(level.origin, (Cell{7, 0}));
    EXPECT_EQ(level.seed, -9000000000LL);
    EXPECT_EQ(level.speed, 2.0f);
    EXPECT_EQ(level.ratio, 0.25);

    LevelData kept = SampleLevel();
    // A member of the wrong shape leaves the whole current value, unlike a bad element inside a
    // proper array.
    JsonRecord::FromJson(JsonRecord::Json::parse(R"({"words":{"not":"an array"},"origin":[1,2],"order":7})"), kept);
    EXPECT_EQ(kept, SampleLevel());
}

TEST(JsonRecordTest, ReportsTheMembersItCouldNotTakeWhenAsked) {
    struct Case {
        const char* text;
        std::vector<std::string> unread;
    };
    // Unknown and missing members are not reported, but null is. 1e3 is whole in value yet written
    // as a floating-point number, so an integer member refuses it. Paths follow kFields rather
    // than the text: in the last case "hints[1]" comes before "origin", and in the one above it
    // isFound comes before index.
    const Case cases[] = {
        {R"({"theme":"t","seed":5,"speed":1,"unknown":[1]})", {}},
        {R"({"theme":7,"seed":"5","speed":null,"ratio":true})", {"theme", "seed", "speed", "ratio"}},
        {R"({"seed":1e3,"speed":2})", {"seed"}},
        {R"({"origin":{"q":5000000000,"r":-2147483649}})", {"origin.q", "origin.r"}},
        {R"({"origin":{"q":2147483647,"r":-2147483648}})", {}},
        {R"({"words":[{"word":"a"},5,{"index":1.5,"isFound":"yes"}],"order":[1,"two",3,4.5]})",
         {"words[1]", "words[2].isFound", "words[2].index", "order[1]", "order[3]"}},
        {R"({"words":{"not":"an array"},"origin":[1,2],"hints":["x",null]})", {"words", "hints[1]", "origin"}},
    };
    for (const Case& c : cases) {
        LevelData level;
        JsonRecord::Unread unread;
        JsonRecord::FromJson(JsonRecord::Json::parse(c.text), level, unread);
        EXPECT_EQ(unread, c.unread) << c.text;

        LevelData quiet;
        JsonRecord::FromJson(JsonRecord::Json::parse(c.text), quiet);
        EXPECT_EQ(quiet, level) << "asking changes nothing of what is read: " << c.text;
    }
    JsonRecord::Unread unread;
    WordData record;
    JsonRecord::FromJson(JsonRecord::Json::parse("[1]"), record, unread);
    EXPECT_EQ(unread, JsonRecord::Unread{""}) << "the record itself";

    // The list still holds the entry of the call above; it is emptied so that only the report of
    // Parse is compared.
    unread.clear();
    const auto parsed = JsonRecord::Parse<WordData>(R"({"word":"cat","index":"2"})", unread);
    ASSERT_TRUE(parsed);
    // A member of the wrong type does not fail the parse. The record starts from its defaults, so
    // index stays 0.
    EXPECT_EQ(*parsed, (WordData{"cat", false, 0}));
    EXPECT_EQ(unread, JsonRecord::Unread{"index"});
}

TEST(JsonRecordTest, RoundTripsThroughText) {
    const LevelData level = SampleLevel();
    const auto parsed = JsonRecord::Parse<LevelData>(JsonRecord::ToString(level));
    ASSERT_TRUE(parsed);
    // Compared exactly, so the text has to carry enough digits to give back the same float and
    // double.
    EXPECT_EQ(*parsed, level);
    const auto word = JsonRecord::Parse<WordData>(JsonRecord::ToString(WordData{"", true, -1}));
    ASSERT_TRUE(word);
    EXPECT_EQ(*word, (WordData{"", true, -1}));
}

TEST(JsonRecordTest, MalformedTextIsNulloptWithOneWarning) {
    // The text is 10 characters before the z's and 100 of them. The warning may quote 60, the
    // opening and 50 z's, followed by "..."; the last check makes sure that the 61st is left out.
    const std::string longText = "{\"word\": \"" + std::string(100, 'z');
    // The last four are valid JSON, but not objects, so Parse refuses them while ParseDocument
    // would take such text.
    const char* cases[] = {"", "{", "not json", "{\"word\":}", "{\"word\":\"cat\",}", "[1,2]", "42", "null", "\"text\""};
    for (const char* text : cases) {
        // A new recorder for each text, so the count of one is per call and not a running total.
        LogRecorder log;
        EXPECT_FALSE(JsonRecord::Parse<WordData>(text)) << text;
        const auto warnings = log.Warnings();
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_NE(warnings[0].find("WordData"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(std::string("'") + text + "'"), std::string::npos) << warnings[0];
    }
    {
        LogRecorder log;
        EXPECT_FALSE(JsonRecord::Parse<WordData>("{\n\t\"word\":\r\n}"));
        ASSERT_EQ(log.Warnings().size(), 1u);
        // Each line break, tab and carriage return is quoted as one space, two before "word" and
        // two after the colon, which keeps the warning on one line.
        EXPECT_NE(log.Warnings()[0].find("'{  \"word\":  }'"), std::string::npos) << log.Warnings()[0];
    }
    LogRecorder log;
    EXPECT_FALSE(JsonRecord::Parse<WordData>(longText));
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(longText.substr(0, 60) + "...'"), std::string::npos) << log.Warnings()[0];
    EXPECT_EQ(log.Warnings()[0].find(longText.substr(0, 61)), std::string::npos);
}

TEST(JsonRecordTest, ParseDocumentAcceptsAnyJsonAndNeverThrows) {
    const auto document = JsonRecord::ParseDocument(R"({"b":1,"a":[true,null]})");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->dump(), R"({"b":1,"a":[true,null]})");
    EXPECT_TRUE(JsonRecord::ParseDocument("3.5"));
    for (const char* text : {"", "{", "[1,", "tru", "{\"a\" 1}", "\xFF\xFE"}) EXPECT_FALSE(JsonRecord::ParseDocument(text)) << text;
}

}  // namespace
