/*
 * Checks how WordList::Read turns a level text into a level name and a word list. Both tests run a
 * table of cases through Read with Pictured as the test for which letters can be drawn. The first
 * table expects a fault message and no words, the second an empty fault with the exact name and
 * words. Each case's description goes into the failure trace.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/core/WordList.h"

namespace {

// Letter pictures of A to Z (either case) and of É.
bool Pictured(const std::string& letter) {
    // The cast keeps bytes above 127 from reaching std::isalpha as negative values, which is
    // undefined. É arrives as one letter of two bytes, so it is compared as a whole string.
    return (letter.size() == 1 && std::isalpha(static_cast<unsigned char>(letter[0]))) || letter == "\xC3\x89";
}

TEST(WordList, AListThatIsNotUtf8OrHasALetterWithoutAPictureCannotBePlayed) {
    struct Case {
        const char* what;
        std::string text;
        std::string fault;
    };
    // Lines and bytes count from 1, and the byte is where the bad sequence starts: in "CAT"
    // followed by E2 80 that is byte 4. The literal "\x80" "CAT" is split because C and A are hex
    // digits and would join the escape.
    const std::vector<Case> cases = {
        {"a byte that starts nothing", "T\nCAT\nDE\xFFW\n", "bytes that are not UTF-8 at line 3, byte 3"},
        {"a stray continuation byte", "T\n\x80" "CAT", "bytes that are not UTF-8 at line 2, byte 1"},
        {"a sequence cut by the line end", "T\nCA\xC3\nDOG", "bytes that are not UTF-8 at line 2, byte 3"},
        {"a sequence cut by the text end", "T\nCAT\xE2\x80", "bytes that are not UTF-8 at line 2, byte 4"},
        {"an overlong form", "T\nC\xC0\xAFT", "bytes that are not UTF-8 at line 2, byte 2"},
        {"a surrogate", "T\nC\xED\xA0\x80T", "bytes that are not UTF-8 at line 2, byte 2"},
        {"past U+10FFFF", "T\nC\xF4\x90\x80\x80T", "bytes that are not UTF-8 at line 2, byte 2"},
        {"in the name", "Tr\xE9s\nCAT", "bytes that are not UTF-8 at line 1, byte 3"},
        {"a letter without a picture", "T\nCAT\nD\xC3\x96W\n", "the letter '\xC3\x96' of 'D\xC3\x96W' has no letter picture"},
        {"a digit", "T\nCAT9", "the letter '9' of 'CAT9' has no letter picture"},
        {"the first word at fault is named", "T\nC-T\nD*G", "the letter '-' of 'C-T' has no letter picture"},
        {"a four-byte letter", "T\nCAT\xF0\x9F\x90\xB1", "the letter '\xF0\x9F\x90\xB1' of 'CAT\xF0\x9F\x90\xB1' has no letter picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WordList list = WordList::Read(c.text, Pictured);
        EXPECT_EQ(list.fault, c.fault);
        // Good lines before the fault are dropped too, such as CAT in the first case.
        EXPECT_TRUE(list.words.empty());
    }
}

TEST(WordList, TheTextIsCutAtLineFeedsAndWordsLoseEveryWhiteSpace) {
    struct Case {
        const char* what;
        std::string text;
        std::string name;
        std::vector<std::string> words;
    };
    // Only a line feed ends a line. A line with no bytes is skipped, but one holding just white
    // space yields an empty word, so a space, tab and space before CAT give "" and "CAT". The name
    // keeps its white space and needs no pictures, hence é and digits pass there.
    const std::vector<Case> cases = {
        {"plain lines, trailing line feed", "Fruits\nAPPLE\n PEAR \n", "Fruits", {"APPLE", "PEAR"}},
        {"carriage returns stay in the name only", "Fruits\r\nAPPLE\r\nPEAR\r\n", "Fruits\r", {"APPLE", "PEAR"}},
        {"empty lines are skipped, last line without feed", "T\n\nCAT\n\n\nDOG", "T", {"CAT", "DOG"}},
        {"a white-space line gives an empty word", "T\n \t \nCAT", "T", {"", "CAT"}},
        {"a lone carriage return is not an empty line", "T\n\r\nCAT", "T", {"", "CAT"}},
        {"Unicode white-space lines give empty words", "T\n\xC2\xA0\xE3\x80\x80\nDOG", "T", {"", "DOG"}},
        {"nothing but white space after the name", "T\n \n\t", "T", {"", ""}},
        {"white space inside a word goes too", "T\nIC E\tCR\vEAM\f\n", "T", {"ICECREAM"}},
        {"case and order are kept", "T\ndog\nCat\ndog", "T", {"dog", "Cat", "dog"}},
        {"Unicode spaces go, other letters stay", "T\nCA\xC2\xA0T\xE3\x80\x80\nCAF\xC3\x89\xE2\x80\x83\n", "T",
         {"CAT", "CAF\xC3\x89"}},
        {"the name is verbatim", "  My Level \t\nA", "  My Level \t", {"A"}},
        {"name only", "Just a name", "Just a name", {}},
        {"empty text", "", "", {}},
        {"multi-byte letters with pictures", "Caf\xC3\xA9\nCAF\xC3\x89\n\xC3\x89T\xC3\x89", "Caf\xC3\xA9",
         {"CAF\xC3\x89", "\xC3\x89T\xC3\x89"}},
        {"the name may hold any UTF-8", "Caf\xC3\xA9 9!\nCAT", "Caf\xC3\xA9 9!", {"CAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WordList list = WordList::Read(c.text, Pictured);
        EXPECT_EQ(list.fault, "");
        EXPECT_EQ(list.levelName, c.name);
        EXPECT_EQ(list.words, c.words);
    }
}

}  // namespace
