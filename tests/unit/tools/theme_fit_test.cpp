/*
 * Tests the rule that decides whether a word belongs to a theme, using a miniature WordNet written
 * by the fixture. A theme has anchor words, and a word fits when WordNet's pointers or glosses tie
 * it to one of them. The first fixture checks lookups and that rule directly. The second adds a
 * theme folder and a fit list, which supplies further anchors and written reviews for words
 * WordNet cannot tie, and compares the faults reported for the two together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "level_builder/ThemeLibrary.h"
#include "theme_fit/ThemeFit.h"
#include "word_meanings/WordNet.h"
#include "ToolTestFiles.h"
#include "WordNetFixture.h"

namespace {

namespace fs = std::filesystem;

using word_net_test::WordNetFixture;

// A small WordNet: a cat whose kinds climb five steps to "animal", its parts, a chain of wholes,
// glosses that name other words, and a quiet that only sounds like the senses.
class ThemeFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Targets must be created before the nouns that point at them, since a pointer needs the
        // offset Noun returns. "@" leads from a word to its broader kind and "#p" from a part to
        // its whole, so there are two chains: cat, feline, carnivore, mammal, animal; and shelf,
        // cupboard, room, house.
        const std::size_t animal = Noun("animal", "a living organism that moves", {});
        const std::size_t mammal = Noun("mammal", "a warm-blooded animal", {{"@", "noun", animal}});
        const std::size_t carnivore = Noun("carnivore", "an animal that eats meat", {{"@", "noun", mammal}});
        const std::size_t feline = Noun("feline", "any of the cat family", {{"@", "noun", carnivore}});
        const std::size_t cat = Noun("cat", "a small domestic feline", {{"@", "noun", feline}});
        Noun("lion", "a large feline of Africa", {{"@", "noun", feline}});
        Noun("whisker", "a stiff hair", {{"#p", "noun", cat}});
        Noun("pet", "an animal kept at home, such as hamsters or budgies", {});
        const std::size_t house = Noun("house", "a dwelling", {});
        const std::size_t room = Noun("room", "an area within a house", {{"#p", "noun", house}});
        const std::size_t cupboard = Noun("cupboard", "a small storage space", {{"#p", "noun", room}});
        Noun("shelf", "a flat board", {{"#p", "noun", cupboard}});
        Noun("hook", "a curved fastener", {{"#p", "noun", cupboard}});
        Noun("purr", "the low vibrating sound of a contented cat", {});
        const std::size_t sense = Noun("sense", "a faculty of perception", {});
        Noun("hearing", "the sense by which sound is perceived", {{"@", "noun", sense}});
        const std::size_t silence = Noun("silence", "the absence of sound", {});
        Noun("quiet", "a state of calm", {{"@", "noun", silence}});
        // Loaded last, when the synsets and index entries above are in the fixture. The pointer is
        // needed because the WordNet does not exist until then.
        wordnet_ = std::make_unique<WordNet>(fixture_.Load());
    }

    // Adds a synset together with an index entry that has this one sense; the index is what makes
    // the word findable by name.
    std::size_t Noun(const std::string& word, const std::string& gloss, const std::vector<WordNetFixture::Pointer>& pointers) {
        const std::size_t offset = fixture_.Synset("noun", word, gloss, pointers);
        fixture_.Index("noun", word, {offset}, 1);
        return offset;
    }

    bool Fits(const std::string& word, const std::vector<std::string>& anchors) const { return ThemeFit::Fits(*wordnet_, word, anchors); }

    WordNetFixture fixture_;
    std::unique_ptr<WordNet> wordnet_;
};

TEST_F(ThemeFitTest, WordNetAnswersSynsetsPointersAndGlosses) {
    const std::vector<Synset> cats = wordnet_->Synsets("cats");
    ASSERT_EQ(cats.size(), 1u) << "found through the plural ending";
    // Compares the first 22 characters, so text that follows the gloss does not matter; "feline"
    // loses its last letter to the cut.
    EXPECT_EQ(wordnet_->GlossText(cats.front()).substr(0, 22), "a small domestic felin");
    const std::string_view kinds[] = {"@"};
    const std::vector<Synset> up = wordnet_->Pointers(cats.front(), kinds);
    ASSERT_EQ(up.size(), 1u);
    // Following a pointer and looking up the word must give equal synsets.
    EXPECT_EQ(up.front(), wordnet_->Synsets("feline").front());
    const std::string_view parts[] = {"#p"};
    // The part pointer is stored on whisker, towards cat. Seen from cat there is none, so links
    // are not reversed.
    EXPECT_TRUE(wordnet_->Pointers(cats.front(), parts).empty());
    EXPECT_TRUE(wordnet_->Synsets("okapi").empty());
}

TEST_F(ThemeFitTest, AWordFitsThroughItsKindsALinkOrAGloss) {
    struct Case {
        const char* what;
        std::string word;
        std::vector<std::string> anchors;
        bool fits;
    };
    // The rows come in pairs that mark the limits of the rule. whisker goes to its whole, cat, and
    // from there up the kinds to animal. shelf reaches room by way of cupboard, but house lies one
    // whole further and is refused. Glosses count in both directions, and "hamsters" matches
    // hamster, yet "budgies" does not match budge. quiet leads to silence, whose gloss mentions
    // sound just as that of hearing does, and such a shared word is no tie.
    const std::vector<Case> cases = {
        {"an anchor itself, WordNet or not", "okapi", {"okapi"}, true},
        {"its kinds, five steps up", "cat", {"animal"}, true},
        {"a kind of a kind", "lion", {"feline"}, true},
        {"not the other way down", "animal", {"cat"}, false},
        {"a part of a cat, which is an animal", "whisker", {"animal"}, true},
        {"a part of a part", "shelf", {"room"}, true},
        {"two links away", "shelf", {"house"}, false},
        {"its gloss names the anchor", "purr", {"cat"}, true},
        {"the anchor's gloss names it in the plural", "hamster", {"pet"}, true},
        {"the anchor's gloss names it", "sound", {"hearing"}, true},
        {"a gloss names only part of a word", "budge", {"pet"}, false},
        {"sounding like the senses is not enough", "quiet", {"sense", "hearing"}, false},
        {"a word WordNet lacks", "okapi", {"animal"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Fits(c.word, c.anchors), c.fits) << c.what;
    }
}

class ThemeFitListTest : public ThemeFitTest {
protected:
    void SetUp() override {
        // Builds wordnet_, which Faults dereferences; an override that left this call out would
        // leave it null.
        ThemeFitTest::SetUp();
        dir_ = tool_test::ScratchDir("theme_fit_test");
        // With the anchors cats and animal, the first four words fit by themselves. quiet and
        // shelf do not, so they are the ones that need a review.
        tool_test::WriteFile(dir_ / "cats.txt", "The Cats and Parts\ncat\nlion\nwhisker\npurr\nquiet\nshelf\n");
        tool_test::WriteFile(dir_ / "blocklist.txt", "arse\n");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Overwrites the fit list and loads everything again, so several calls in one test do not
    // affect each other.
    std::vector<std::string> Faults(const std::string& list) const {
        tool_test::WriteFile(dir_ / "theme_fit.txt", list);
        return ThemeFit::Read(dir_ / "theme_fit.txt").Faults(ThemeLibrary::Load(dir_, dir_ / "blocklist.txt"), *wordnet_);
    }

    fs::path dir_;
};

TEST_F(ThemeFitListTest, TheTitleAnchorsAThemeAndTheListAddsAnchorsAndReviews) {
    const ThemeLibrary themes = ThemeLibrary::Load(dir_, dir_ / "blocklist.txt");
    ThemeFit fit;
    fit.AddAnchors("cats", {"animal"});
    // Of "The Cats and Parts" just "cats" remains, and the anchors from the list follow the
    // title's.
    EXPECT_EQ(fit.Anchors(themes.Themes().front()), (std::vector<std::string>{"cats", "animal"})) << "link and wide words left out";

    const std::string review = "cats + quiet shelf : a cat sleeps in the quiet, up on a shelf\n";
    // A comment, a blank line and a Windows line end are accepted in the list, and one review line
    // may cover several words.
    EXPECT_EQ(Faults("# the list\n\ncats = animal\r\n" + review), std::vector<std::string>{});
    EXPECT_EQ(Faults("cats = animal\n"),
              (std::vector<std::string>{
                  "cats: 'quiet' does not fit \"The Cats and Parts\": WordNet ties none of its senses to the anchors, and no review says why it fits",
                  "cats: 'shelf' does not fit \"The Cats and Parts\": WordNet ties none of its senses to the anchors, and no review says why it fits"}));
    // The list itself is checked as well: an anchor must be in WordNet, and a review must name a
    // word of the theme that really needs one. The unknown theme is reported twice, once for its
    // anchor line and once for its review line. quiet and shelf raise no fault because they are
    // reviewed.
    EXPECT_EQ(Faults("cats = animal okapi\ncats + quiet shelf lion mouse : reviewed\ndogs = dog\ndogs + bone : a dog's\n"),
              (std::vector<std::string>{"cats: the anchor 'okapi' is not in WordNet",
                                        "cats: the review of 'lion' is not needed: WordNet ties it to the theme",
                                        "cats: the review of 'mouse' names no word of the theme",
                                        "the fit list names the theme 'dogs', which is no theme",
                                        "the fit list names the theme 'dogs', which is no theme"}));
}

TEST_F(ThemeFitListTest, RefusesAMalformedLineNamingIt) {
    // The faults in turn: no "=" or "+", no anchors, no colon, no reason after the colon, no words
    // before it, and words and reason run together.
    for (const std::string& line : {std::string("cats animal\n"), std::string("cats =\n"), std::string("cats + quiet\n"),
                                    std::string("cats + quiet :\n"), std::string("cats + : why\n"), std::string("cats + quiet why\n")}) {
        tool_test::WriteFile(dir_ / "theme_fit.txt", "# first\n" + line);
        try {
            ThemeFit::Read(dir_ / "theme_fit.txt");
            // Reached when Read accepts the line. It does not throw, so the remaining lines are
            // still tried.
            ADD_FAILURE() << line;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("theme_fit.txt:2: "), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ThemeFit::Read(dir_ / "nowhere.txt"), std::runtime_error);
}

}  // namespace
