/*
 * Checks the lookup of letter pictures, block pictures and level icons in the sprite manager.
 * Tests fill its public lists by hand, partly with real sprites from the built assets, and then
 * compare what the getters return. A letter that is not in the list gives an empty optional and
 * one logged error, so the tests read the host's error log as well as the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "game/screens/SpriteManager.h"
#include "support/TestHost.h"

using engine::Sprite;

namespace {

class SpriteManagerTest : public ::testing::Test {
protected:
    static std::shared_ptr<Sprite> Picture(const std::string& path) { return engine::Resources::LoadSprite(path); }

    // The letters' pictures as the scene sets them up.
    static WordImageData Letter(char letter) {
        // Makes a string of one character, so 'A' leads to letters/A_normal and
        // letters/A_selected.
        const std::string name(1, letter);
        return {name, Picture("letters/" + name + "_normal"), Picture("letters/" + name + "_selected")};
    }

    testing_support::TestHost host;
    // Initialised after the host above it, so the host already exists when the object is created.
    SpriteManager* sprites = engine::GameObject::Create("SpriteManager")->AddComponent<SpriteManager>();
};

TEST_F(SpriteManagerTest, EveryLetterOfTheCatalogueHasBothPictures) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SCOPED_TRACE(letter);
        const WordImageData pictures = Letter(letter);
        ASSERT_NE(pictures.wordNormal, nullptr);
        ASSERT_NE(pictures.wordSelected, nullptr);
        // Different bytes prove that the two states are not the same picture, and equal sizes that
        // a letter keeps its size when it is selected.
        EXPECT_NE(pictures.wordNormal->Bytes(), pictures.wordSelected->Bytes());
        EXPECT_EQ(pictures.wordNormal->NativeSize(), pictures.wordSelected->NativeSize());
        EXPECT_GT(pictures.wordNormal->NativeSize().x, 0.0f);
    }
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(SpriteManagerTest, LettersAreFoundIgnoringCaseInListOrder) {
    // "B" and "b" both match when case is ignored, and the second carries the picture of C, so a
    // wrong choice would show. The entry "x" has no pictures at all and has to be found all the
    // same.
    sprites->wordsImage = {Letter('A'), Letter('B'), {"b", Picture("letters/C_normal"), nullptr}, {"x", nullptr, nullptr}};
    struct Case {
        std::string asked;
        std::string found;  // the entry's own letter
        std::shared_ptr<Sprite> normal;
    };
    const Case cases[] = {
        {"A", "A", sprites->wordsImage[0].wordNormal},
        {"a", "A", sprites->wordsImage[0].wordNormal},
        {"b", "B", sprites->wordsImage[1].wordNormal},  // the first of two matches
        {"X", "x", nullptr},                            // stored in lower case
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        const std::optional<WordImageData> pictures = sprites->GetWordsImage(c.asked);
        ASSERT_TRUE(pictures.has_value());
        EXPECT_EQ(pictures->word, c.found);
        EXPECT_EQ(pictures->wordNormal, c.normal);
    }
    EXPECT_TRUE(host.Errors().empty());
}

TEST_F(SpriteManagerTest, ALetterWithoutPicturesGivesNoneAndIsLogged) {
    sprites->wordsImage = {Letter('A')};
    // "AA" begins with a letter that is in the list, so it shows that the whole string has to
    // match and not just its start.
    for (const std::string& letter : {std::string("Z"), std::string("AA"), std::string("")}) {
        SCOPED_TRACE(letter);
        host.ClearLog();
        EXPECT_FALSE(sprites->GetWordsImage(letter).has_value());
        // Compares the complete list, so exactly one error is allowed for each lookup. For the
        // empty string the message starts with its blank.
        EXPECT_EQ(host.Errors(), std::vector<std::string>{letter + " Can't not Found "});
    }
}

TEST_F(SpriteManagerTest, BlocksAreChosenByStateAndLevelIconsComeAsSet) {
    const auto normal = Picture("art/ui/hex");
    const auto selected = Picture("art/ui/circle");
    // With an empty list both states give null instead of reading past its end.
    EXPECT_EQ(sprites->GetBlock(false), nullptr);
    EXPECT_EQ(sprites->GetBlock(true), nullptr);
    // Index 0 is the block for the normal state and index 1 the one for the selected state.
    sprites->blocksSelected = {normal, selected};
    EXPECT_EQ(sprites->GetBlock(false), normal);
    EXPECT_EQ(sprites->GetBlock(true), selected);

    EXPECT_TRUE(sprites->GetLevelsIcon().empty());
    sprites->levelsIcon = {selected, normal};
    // The icons were set as selected, then normal, and have to come back in that same order.
    EXPECT_EQ(sprites->GetLevelsIcon(), (std::vector<std::shared_ptr<Sprite>>{selected, normal}));
}

}  // namespace
