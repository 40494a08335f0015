#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/SingletonComponent.h"
#include "game/hints/BoosterType.h"
#include "game/hints/HintData.h"

class LexicombContainer;

// The three booster buttons of the game screen: each uses one from its stock in the player
// record, or first buys one for its price when the stock is empty. Also locks the game screen's
// buttons, and the board, while a booster's effect plays out.
class BoosterManager : public SingletonComponent<BoosterManager> {
public:
    // Addressed by position: 0 letter hint, 1 full-board reveal, 2 shuffle.
    std::vector<HintData> hintDatas;
    engine::Ref<engine::Button> buttonShuffle;
    // Its world position is where the reveal's trails start.
    engine::Ref<engine::Button> buttonShowFullWordOnLayer;
    engine::Ref<engine::Button> buttonShowWordHintTile;
    // The game screen's settings button.
    engine::Ref<engine::Button> buttonSetting;
    // The game screen's buttons that lead to coins.
    std::vector<engine::Ref<engine::Button>> buttonsCoins;

    // Binds the three booster buttons to their handlers.
    void Awake() override;
    // Shows every booster's label (the player record is loaded by then).
    void Start() override;

    void OnEventBoosterWordHintTile();
    void OnEventBoosterFullWordOnLayer();
    // shuffleWrongPosition: the automatic re-layout after a word spelled from letters of several
    // placed words. It never takes one from the stock, and shuffles for free when the stock is
    // empty and the gold too little; with enough gold it still buys one, which stays in stock.
    // A layer with no other layout for its remaining words is not shuffled, and nothing is paid.
    void OnEventBoosterShuffle(bool shuffleWrongPosition);
    // Makes the booster, settings and coin buttons usable or not, and opens or closes the board.
    void VisibleButtonBooster(bool visible);
    // "x{stock}" without the gold icon, or "{price}" with it when the stock is empty.
    void UpdateBoosterText(BoosterType boosterType);
    // Changes a stock by value, held to 0 … DataInGame::kMaxBoosters, refreshes its label and
    // stores the player record.
    void AddBooster(BoosterType boosterType, int value);
    // Locks the buttons while the tiles of a word completed by a letter hint fly to their slots.
    void DisableButtonsIfHintDestroysWord();

private:
    // The shuffle button's handler.
    void OnButtonShuffle() { OnEventBoosterShuffle(false); }
    // AddBooster without the store, for a change that another write stores.
    void ChangeStock(BoosterType boosterType, int value);
    // The stock field of the player record; null for NONE.
    static int* Stock(BoosterType boosterType);
    // The booster's authored record; null for NONE or a record the scene left out.
    HintData* Data(BoosterType boosterType);
    // The layer has a word still to find.
    static bool HasWordToFind(const LexicombContainer* layer);
    // The layer has a word still to find and another layout to lay it out in.
    static bool CanShuffle(const LexicombContainer* layer);
    // The press pattern the three boosters share; apply carries out the booster on the current
    // layer. A booster that is not usable (nothing left for it to work on) is neither bought nor
    // used, and its button shakes; a press that the gold cannot pay says so and opens the free
    // coins. takeFromStock is false only for the automatic shuffle. What the press stores (the
    // price, the stock, the booster's effect) goes into one write.
    template <class Apply>
    void PressBooster(BoosterType boosterType, bool takeFromStock, bool usable, Apply apply);
    // Unlocks the buttons delay seconds from now.
    void UnlockButtonsAfter(float delay);
};
