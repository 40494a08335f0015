/*
 * Checks the sound manager and the sound button with real clips loaded from the built assets. The
 * fixture listens to the audio system and notes each announced play as "object:clip", so tests
 * compare lists of names instead of listening. A test sets the mute switches in the player record
 * through Start, which activates the manager; it then plays effects or changes switches and
 * compares what was announced. Start itself announces the music when it is audible, so most tests
 * clear the list before the part they examine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/core/GameManager.h"
#include "game/screens/SoundButton.h"
#include "game/screens/SoundManager.h"
#include "support/TestHost.h"
#include "support/TouchDriver.h"
#include "unit/engine/ui/UiCoreTestSupport.h"

using engine::GameObject;

namespace {

using Played = std::vector<std::string>;

// Each name serves both as the id an effect is played by and as the asset's name under sounds/.
// Lookup is case-sensitive, so the capital in "Button" matters.
const char* const kEffectNames[] = {"Button", "complete_level", "gold_earn", "hint_used", "word_correct", "word_wrong"};

// A game scene's sound setup: the session with its player record, and the sound manager with a
// music source and an effects source filled from the built sound assets.
class SoundTest : public ::testing::Test {
protected:
    // Stored preferences are cleared before the GameManager is created, so that no value saved
    // earlier reaches the session. The listener is added before any object exists and therefore
    // misses no play.
    SoundTest() {
        engine::Prefs::DeleteAll();
        played_ = engine::AudioSystem::Played().Add([this](const engine::AudioSource& source, const std::string& clip) {
            played.push_back(source.gameObject->name + ":" + clip);
        });
        session = GameObject::Create("GameManager")->AddComponent<GameManager>();
        sounds = MakeSoundManager();
    }
    // The listener captures this fixture, so it has to be removed here; a sound played later would
    // otherwise call into a destroyed object.
    ~SoundTest() override {
        engine::AudioSystem::Played().Remove(played_);
        engine::Prefs::DeleteAll();
    }

    // An inactive sound manager set up as in the scene.
    static SoundManager* MakeSoundManager() {
        GameObject* object = GameObject::Create("SoundManager");
        // Made inactive before the manager is added, so that it starts only when Start activates
        // it, with sources, clips and stored switches all in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        auto* music = GameObject::Create("Music", object)->AddComponent<engine::AudioSource>();
        music->clip = engine::Resources::LoadClip("sounds/music");
        music->loop = true;
        manager->musicSource = music;
        manager->soundSource = GameObject::Create("Effects", object)->AddComponent<engine::AudioSource>();
        for (const char* name : kEffectNames) {
            manager->soundClipInfors.push_back({name, engine::Resources::LoadClip(std::string("sounds/") + name)});
        }
        return manager;
    }

    // Sets the stored switches, then lets the sound manager come to life.
    void Start(bool muteMusic, bool muteSound) {
        // The switches have to be in the record before the activation below, because the manager
        // reads them as it starts.
        session->GetDataInGame()->muteMusic = muteMusic;
        session->GetDataInGame()->muteSound = muteSound;
        sounds->gameObject->SetActive(true);
        host.Step();
    }

    // Declared first, so it is built before the constructor creates any game object and destroyed
    // after the other members.
    testing_support::TestHost host;
    Played played;
    GameManager* session = nullptr;
    SoundManager* sounds = nullptr;

private:
    // The listener's registration, kept only so that the destructor can remove it.
    uint64_t played_ = 0;
};

TEST_F(SoundTest, TheBuiltSoundsHoldEveryEffectNameAndTheMusic) {
    for (const SoundClipInfor& info : sounds->soundClipInfors) {
        SCOPED_TRACE(info.id);
        ASSERT_NE(info.audioClip, nullptr);
        EXPECT_EQ(info.audioClip->Name(), info.id);
        EXPECT_GT(info.audioClip->Length(), 0.0f);
        EXPECT_LT(info.audioClip->Length(), 3.0f);
    }
    ASSERT_NE(sounds->musicSource->clip, nullptr);
    EXPECT_GE(sounds->musicSource->clip->Length(), 20.0f);
}

TEST_F(SoundTest, StartAppliesTheStoredSwitchesAndStartsTheMusic) {
    struct Case {
        bool muteMusic;
        bool muteSound;
        Played announced;  // muted sources play silently and announce nothing
    };
    const Case cases[] = {
        {false, false, {"Music:music"}},
        {true, false, {}},
        {false, true, {"Music:music"}},
        {true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "muteMusic " << c.muteMusic << " muteSound " << c.muteSound);
        played.clear();
        // The switches are applied when a manager starts, so each row needs a fresh one in place
        // of the last.
        engine::Destroy(sounds->gameObject);
        sounds = MakeSoundManager();
        Start(c.muteMusic, c.muteSound);
        EXPECT_EQ(sounds->musicSource->IsMuted(), c.muteMusic);
        EXPECT_EQ(sounds->soundSource->IsMuted(), c.muteSound);
        // Holds for all four rows: muted music still runs, it is only silent and not announced.
        EXPECT_TRUE(sounds->musicSource->IsPlaying());
        EXPECT_EQ(played, c.announced);
    }
}

TEST_F(SoundTest, EffectsPlayByExactNameOnTheEffectsSourceOverEachOther) {
    Start(false, false);
    // Drops the "Music:music" entry that Start has just caused.
    played.clear();
    sounds->SoundPlayOneShot("word_correct");
    sounds->SoundPlayOneShot("gold_earn");
    sounds->ButtonClickedSound();
    // The three calls come without a step between them, and all three have to be announced in call
    // order, so a later effect does not drop an earlier one.
    EXPECT_EQ(played, (Played{"Effects:word_correct", "Effects:gold_earn", "Effects:Button"}));

    // Names are case-sensitive; an unknown one is a setup fault and plays nothing.
    played.clear();
    host.ClearLog();
    sounds->SoundPlayOneShot("Word_Correct");
    sounds->SoundPlayOneShot("");
    EXPECT_TRUE(played.empty());
    // One error for each of the two names, the empty one included.
    EXPECT_EQ(host.Errors().size(), 2u);
    EXPECT_TRUE(host.Logged("[SoundManager] No sound named Word_Correct"));
}

TEST_F(SoundTest, TheFirstClipOfARepeatedNameIsPlayed) {
    // Placed at index 1, ahead of the original word_wrong at the end of the list. It carries the
    // hint_used clip, so the announced name tells which of the two entries was chosen.
    sounds->soundClipInfors.insert(sounds->soundClipInfors.begin() + 1,
                                   {"word_wrong", engine::Resources::LoadClip("sounds/hint_used")});
    Start(false, false);
    played.clear();
    sounds->SoundPlayOneShot("word_wrong");
    EXPECT_EQ(played, Played{"Effects:hint_used"});
}

TEST_F(SoundTest, TogglingSoundOffSilencesEveryEffectButTheMusicPlaysOn) {
    Start(false, false);
    session->GetDataInGame()->muteSound = true;
    // The argument picks the source and not the state: true applies the sound switch to the
    // effects source, false applies the music switch to the music source. The state itself comes
    // from the record, so the record has to change first.
    sounds->MuteSource(true);
    played.clear();
    for (const char* name : kEffectNames) sounds->SoundPlayOneShot(name);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(sounds->soundSource->IsMuted());
    EXPECT_FALSE(sounds->musicSource->IsMuted());
    EXPECT_TRUE(sounds->musicSource->IsPlaying());

    // Switching music off leaves the effects switch alone, and back on again.
    session->GetDataInGame()->muteMusic = true;
    session->GetDataInGame()->muteSound = false;
    // Applies the music switch only. The record already says that sound is on again, but the
    // effects source stays muted until MuteSource(true) is called.
    sounds->MuteSource(false);
    EXPECT_TRUE(sounds->musicSource->IsMuted());
    EXPECT_TRUE(sounds->soundSource->IsMuted());
    sounds->MuteSource(true);
    EXPECT_FALSE(sounds->soundSource->IsMuted());
    sounds->SoundPlayOneShot("hint_used");
    EXPECT_EQ(played, Played{"Effects:hint_used"});
}

TEST_F(SoundTest, TheMusicLoopsPastTheEndOfItsClip) {
    Start(false, false);
    // One second past the end of the clip. The list is not cleared in this test, so its single
    // entry shows that a repeat of the loop is not announced as a new play.
    host.Advance(sounds->musicSource->clip->Length() + 1.0);
    EXPECT_TRUE(sounds->musicSource->IsPlaying());
    EXPECT_EQ(played, Played{"Music:music"});
}

TEST_F(SoundTest, ATouchGoingDownOnASoundButtonPlaysTheButtonSound) {
    Start(false, false);
    GameObject* canvas = ui_core_test::MakeCanvas();
    engine::Image* button = ui_core_test::MakeImage(canvas, "Settings", {100.0f, 200.0f}, {160.0f, 160.0f});
    GameObject* icon = GameObject::Create("Icon", button->gameObject);
    // The icon lies over the button but takes no touches, so a touch at the centre reaches the
    // button that carries the SoundButton.
    icon->AddComponent<engine::Image>()->raycastTarget = false;
    button->gameObject->AddComponent<SoundButton>();
    testing_support::TouchDriver touch(host);
    played.clear();
    touch.Down(ui_core_test::WorldCenter(button));
    // Checked before the finger is lifted, which ties the sound to the press and not to a
    // completed click.
    EXPECT_EQ(played, Played{"Effects:Button"});
    touch.Up(ui_core_test::WorldCenter(button));
    // A tap away from the button. The list still has its single entry, so neither the release nor
    // this tap made a sound.
    touch.Tap({-2.0f, -4.0f});
    EXPECT_EQ(played, Played{"Effects:Button"});
}

}  // namespace
