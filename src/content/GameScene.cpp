/*
 * Assembles the game scene in code: Register ties Build to the scene's path, and Build creates the
 * main canvas and hangs the systems, screens, effects and popups on it. Order matters throughout,
 * because components wake as they are added and later children of the canvas draw over earlier
 * ones. The session, popup manager and settings panel are made early and passed on to the
 * builders, which wire their own parts to them. The helpers before Register fill in the session,
 * templates, sounds and sprites.
 */
#include "content/GameScene.h"

#include <optional>
#include <string>
#include <vector>

#include "content/AchievementItemTemplate.h"
#include "content/AchievementPopUpBuilder.h"
#include "content/AchievementScreenBuilder.h"
#include "content/ArrowsTemplate.h"
#include "content/BonusWordsPopupBuilder.h"
#include "content/BuyCoinsPopupBuilder.h"
#include "content/ClaimAchievementCoinsPopupBuilder.h"
#include "content/CoinTemplate.h"
#include "content/DailyGiftPopupBuilder.h"
#include "content/GameLook.h"
#include "content/GameScreen.h"
#include "content/GameToastBuilder.h"
#include "content/GetCoinsPopupBuilder.h"
#include "content/HintSlotTemplate.h"
#include "content/LayerTemplate.h"
#include "content/LevelItemTemplate.h"
#include "content/LevelsScreenBuilder.h"
#include "content/MenuScreenBuilder.h"
#include "content/ScreenFitLook.h"
#include "content/SettingsPanelBuilder.h"
#include "content/TileTemplate.h"
#include "content/TrailTemplate.h"
#include "content/TutorialHandBuilder.h"
#include "content/WinPopupBuilder.h"
#include "content/WordMeaningCardBuilder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCatalogue.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenObjManager.h"
#include "game/framework/TemplateRegistry.h"
#include "game/hints/EffectManager.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/ClaimAchievementCoinsPopup.h"
#include "game/screens/GameScreenObj.h"
#include "game/screens/LevelsScreenObj.h"
#include "game/screens/MenuScreenObj.h"
#include "game/screens/SoundManager.h"
#include "game/screens/SpriteManager.h"
#include "game/services/PurchasingController.h"
#include "game/services/ReviewController.h"

using engine::GameObject;

namespace {

// Each name is both the key stored with the clip and its path under "sounds/", so an entry and its
// resource have to be renamed together.
const char* const kEffects[] = {"Button",       "complete_level", "gold_earn", "hint_used", "word_correct",
                                "word_wrong",   "tile_tick",      "gift_open", "word_bonus"};
constexpr float kMusicVolume = 0.45f;
// The coin pack: its price shows through the shop's own format when the store gives none; the shop
// credits the remote amount, not this one.
constexpr const char* kCoinProductId = "com.quorvane.words.puzzle.product1";
constexpr int kCoinProductAmount = 900;
constexpr float kCoinProductPrice = 1.99f;
// The daily gift's amounts. The draw never takes the last entry of a list, so the top amount is
// listed twice: the gift pays 20, 30, 40 or 50, each as likely.
const std::vector<int> kDailyGifts = {20, 30, 40, 50, 50};

void SetUpSession(GameManager& session) {
    // When the catalogue does not load, allLevel and packsData are left as they were, and the
    // starting record and gifts are still set. The lists are moved out because the local catalogue
    // is dropped at the end of this block.
    if (std::optional<LevelCatalogue> catalogue = LevelCatalogue::Load(LevelCatalogue::kResource)) {
        session.allLevel = std::move(catalogue->allLevel);
        session.packsData = std::move(catalogue->packsData);
    }
    // This writes through the session's own default record, so that record must already exist once
    // the GameManager component has been added.
    DataInGame& first = *session.dataDefaultFirstPlayGame;
    first.lastLevel = 1;
    first.gold = GameScene::kStartingGold;
    first.boosterWordHintTile = GameScene::kStartingHints;
    first.boosterShowFullWord = GameScene::kStartingReveals;
    first.boosterShuffle = GameScene::kStartingShuffles;
    session.rewardDailyGifts = kDailyGifts;
}

// Holds the templates kept in the registry. The hint row and hint word templates are not among
// them: the game screen makes those and gives them straight to its WordHintTileManager.
void SetUpTemplates(TemplateRegistry& templates) {
    templates.wordHintTileTemplate = HintSlotTemplate::Make();
    templates.goldMoveEffectTemplate = CoinTemplate::Make();
    templates.lexicombObjTemplate = TileTemplate::Make();
    templates.lexicombContainerTemplate = LayerTemplate::Make();
    templates.arrowDirectionObjTemplate = ArrowsTemplate::Make();
    templates.trailTemplate = TrailTemplate::Make();
    templates.levelItemTemplate = LevelItemTemplate::Make();
    templates.achievementItemTemplate = AchievementItemTemplate::Make();
}

// Every source gets a child object of its own, so the clip, loop and volume set for the music
// leave the effects source untouched.
engine::AudioSource* AddSource(GameObject* parent, const std::string& name) {
    return GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
}

void SetUpSounds(GameObject* parent) {
    auto* sounds = parent->AddComponent<SoundManager>();
    engine::AudioSource* music = AddSource(parent, "Music");
    music->clip = engine::Resources::LoadClip("sounds/music");
    music->loop = true;
    music->volume = kMusicVolume;
    sounds->musicSource = music;
    // The effects source is given no clip here; the effect clips are kept by name in
    // soundClipInfors instead.
    sounds->soundSource = AddSource(parent, "Effects");
    // For example, "tile_tick" is stored under that name with the clip loaded from
    // "sounds/tile_tick".
    for (const char* name : kEffects) sounds->soundClipInfors.push_back({name, engine::Resources::LoadClip(std::string("sounds/") + name)});
}

// The letter pictures drawn at build time into letters/<L>_normal and letters/<L>_selected.
void SetUpSprites(SpriteManager& sprites) {
    // Adds 26 entries in alphabetical order, each with the plain picture before the selected one:
    // 'A' gives "A", letters/A_normal and letters/A_selected.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name(1, letter);
        sprites.wordsImage.push_back({name, engine::Resources::LoadSprite("letters/" + name + "_normal"),
                                      engine::Resources::LoadSprite("letters/" + name + "_selected")});
    }
    // The order matters here too: index 0 is the plain tile and index 1 the selected one.
    sprites.blocksSelected = {GameLook::Art("tile"), GameLook::Art("tile_selected")};
}

}  // namespace

// Has to run before the splash loads kPath, since this is what links that path to Build.
void GameScene::Register() { engine::SceneManager::Register(kPath, &GameScene::Build); }

void GameScene::Build(engine::Scene&) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    // Added as the canvas's first child so that everything created later draws in front of it.
    GameLook::AddImage(canvas, "Background", GameLook::Art("board_bg"))->transform->Stretch();

    // Components wake in the order they are added: the popups are registered before the session
    // loads the player record, which may open one.
    GameObject* systems = GameObject::Create("Systems", canvas);
    auto* popups = GameObject::Create("PopupManager", systems)->AddComponent<PopupManager>();
    auto* session = GameObject::Create("GameManager", systems)->AddComponent<GameManager>();
    SetUpSession(*session);
    SetUpTemplates(*GameObject::Create("TemplateRegistry", systems)->AddComponent<TemplateRegistry>());
    SetUpSounds(GameObject::Create("SoundManager", systems));
    SetUpSprites(*GameObject::Create("SpriteManager", systems)->AddComponent<SpriteManager>());
    // A consumable product can be bought again and again, as a coin pack has to be.
    GameObject::Create("PurchasingController", systems)->AddComponent<Purchasing::PurchasingController>()->products = {
        {kCoinProductId, platform::Store::ProductType::Consumable, kCoinProductAmount, kCoinProductPrice}};
    session->_reviewController = GameObject::Create("ReviewController", systems)->AddComponent<Review::ReviewController>();
    // The menu and the game screen share this one panel, so it must exist before either is built.
    SettingPopup* settings = SettingsPanelBuilder::Build(systems);

    auto* screens = GameObject::Create("ScreenObjManager", systems)->AddComponent<ScreenObjManager>();
    screens->homeScreenId = MenuScreenObj::kId;
    // The menu and the pack list slide inside their own safe areas, the menu's also clear of the
    // banner advert; the game screen fits itself.
    MenuScreenObj* menu = MenuScreenBuilder::Build(ScreenFitLook::AddSafeArea(canvas, "MenuSafeArea", true), *session, *settings,
                                                   kAchievementsScreenId);
    // The menu is built before the pack list and the achievements screen because both take its
    // settings gear through SettingsGear(*menu).
    screens->screens.emplace_back(menu);
    screens->screens.emplace_back(LevelsScreenBuilder::Build(ScreenFitLook::AddSafeArea(canvas, "LevelsSafeArea", false), *session,
                                                             MenuScreenBuilder::SettingsGear(*menu)));
    // Building the game screen also fills the session's level lines and gold display fields, so
    // the session must exist by now. The screen gets the canvas itself rather than a safe area.
    screens->screens.emplace_back(GameScreen::Build(canvas, *session, *settings));
    // Kept in a local because its popup field can only be filled further down, once the popup
    // layer exists.
    AchievementScreenObj* achievements = AchievementScreenBuilder::Build(ScreenFitLook::AddSafeArea(canvas, "AchievementsSafeArea", false),
                                                                         *session, MenuScreenBuilder::SettingsGear(*menu));
    screens->screens.emplace_back(achievements);

    // Arrows, trails and coins fly over the screens.
    GameObject* effects = GameObject::Create("Effects", canvas);
    effects->transform->Stretch();
    effects->AddComponent<EffectManager>();
    // The tutorial's hand points over the board and its arrows.
    TutorialHandBuilder::Build(canvas);

    // Created after the screens, the effects and the tutorial hand, so an open popup covers them
    // all. Each Add call below takes both the manager and this layer as the popup's parent.
    GameObject* popupLayer = GameObject::Create("Popups", canvas);
    popupLayer->transform->Stretch();
    WinPopupBuilder::Add(*popups, popupLayer);
    GetCoinsPopupBuilder::Add(*popups, popupLayer);
    BuyCoinsPopupBuilder::Add(*popups, popupLayer);
    DailyGiftPopupBuilder::Add(*popups, popupLayer);
    // The achievements screen is built before its claim popup, so the two are joined here. The
    // field takes the popup's game object, not the component that Add returns.
    achievements->achieventPopupObj = ClaimAchievementCoinsPopupBuilder::Add(*popups, popupLayer)->gameObject;
    AchievementPopUpBuilder::Add(*popups, popupLayer);
    BonusWordsPopupBuilder::Add(*popups, popupLayer);
    // A found word's meaning, over the board and the win popup alike.
    WordMeaningCardBuilder::Build(canvas);
    // Takes no parent because the toast makes its own canvas, so its place in this sequence does
    // not decide what it draws over.
    GameToastBuilder::Add();
}
