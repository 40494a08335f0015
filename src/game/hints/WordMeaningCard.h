#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/SingletonComponent.h"
#include "game/hints/WordSenseItem.h"

#include "game/framework/Popup.h"

// The card that tells what a found word means: the word, its senses (scrolling when they do not
// fit) and a close button, over the board or the win popup. It takes no touch but its own: a press
// anywhere else closes it and goes on to what it hit, so a drag on the board starts as ever. The
// back key closes it first. It also closes when what opened it goes away or a popup comes or goes.
class WordMeaningCard : public SingletonComponent<WordMeaningCard> {
public:
    // The card itself, shown while open; its height follows its senses.
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::Text> wordText;
    engine::Ref<engine::Button> closeButton;
    // Scrolls content, the senses' column, inside the card.
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> content;
    // One sense: a WordSenseItem at its root.
    engine::Prefab senseTemplate;
    // Shown in place of the senses of a word without any.
    std::string noMeaningText;
    // The card's height besides its senses, the space between senses, and the share of its
    // parent's height the card may take at most.
    float chromeHeight = 0.0f;
    float senseSpacing = 0.0f;
    float maxHeightShare = 1.0f;
    // The card hangs placeGap below what it explains and keeps placeGap off its parent's bottom.
    // Where that leaves less than minRoom, it hangs from fallbackTopShare of its parent's height
    // instead, over what it explains.
    float placeGap = 0.0f;
    float minRoom = 0.0f;
    float fallbackTopShare = 0.0f;
    // From the tap to the card's full size.
    static constexpr float kAppearTime = 0.12f;
    static constexpr float kAppearScale = 0.9f;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Which side of the tapped words the card takes.
    enum class Side { Below, Above };

    // Opens the card on word if the level being played has found it, or has found it as a bonus
    // word whose meaning the game ships; source is what was tapped,
    // and the card goes on side of under (the rows of words, the list). Returns whether it opened.
    bool OpenIfFound(const std::string& word, engine::GameObject& source, const engine::RectTransform& under, Side side = Side::Below);
    // Opens the card on word; a word without a meaning is logged and shows that it has none.
    void Open(const std::string& word, engine::GameObject& source, const engine::RectTransform& under, Side side = Side::Below);
    void Close();
    bool IsOpen() const;
    // The word shown, in the level's spelling.
    const std::string& Word() const { return word_; }

private:
    void OnPress(engine::GameObject* hit);
    // Fills the senses and returns their column's height.
    float ShowSenses();
    // Places the card on side of under, as high as its senses and the room allow; above, where
    // there is too little room, it goes below.
    void Place(const engine::RectTransform& under, Side side, float sensesHeight);
    // The open popups, oldest first.
    static std::vector<engine::Ref<Popup>> OpenPopups();

    std::vector<engine::Ref<WordSenseItem>> items_;
    std::string word_;
    engine::Ref<engine::GameObject> source_;
    std::vector<engine::Ref<Popup>> popupsAtOpen_;
    float appear_ = 1.0f;
};
