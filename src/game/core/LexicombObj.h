#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Image.h"
#include "game/hints/ArrowDirectionObj.h"
#include "game/hints/CurveMove.h"
#include "game/screens/SpriteManager.h"

// How a tile is drawn: the tint of its background block and of its letter picture.
struct TileLook {
    engine::Color block = engine::Color::White();
    engine::Color letter = engine::Color::White();
};

// One hexagonal tile of a board layer. Its coordinates and neighbours are authored with the layer
// template; a level gives it one letter of one word. It shows its letter on a background block,
// lifts when selected, points an arrow to the next tile of the path, shakes on a failed attempt
// and, when its word is found, shrinks and flies to its hint slot.
//
// Authored structure: the tile sits at anchored position (0, 0) inside a holder placed on the
// board (Reset returns it there after a flight); its first child carries the background block
// image; wordImage is the letter picture; a CurveMove beside it flies it.
class LexicombObj : public engine::Component {
public:
    // Plays the shake: its default clip.
    engine::Ref<engine::Animation> lexicombBKGObj;
    // Plays the appear animation (its default clip, not played automatically) when the layer
    // opens; it grows the tile from scale 0 to its full scale.
    engine::Ref<engine::Animation> appearAnimation;
    // The letter picture.
    engine::Ref<engine::Image> wordImage;
    // Grid coordinates, unique within the layer.
    int x = 0;
    int y = 0;
    // The grid neighbours, in the template's fixed direction order.
    std::vector<engine::Ref<LexicombObj>> lexicombsConnectAround;
    // Index of the placed word this tile belongs to among the words in play on its layer.
    int keyWord = 1;
    // The rest position of the selection lift: the anchored position when first active.
    engine::Vector2 originPosition;
    // The tile's letter, one character.
    std::string word;
    // The word the tile belongs to.
    std::string fullWord;
    // The letter's normal and selected pictures; none when the letter has no pictures.
    std::optional<WordImageData> wordImageData;
    // The arrow shown from this tile, if any.
    engine::Ref<ArrowDirectionObj> arrowDirectionObj;
    // The tile's flight; found among its own components when it first becomes active.
    engine::Ref<CurveMove> lexicombMoveEffect;
    // The tile's full scale.
    float scaleOrigin = 1.0f;
    // The hint slot this tile flies to when its word is found.
    engine::Ref<engine::RectTransform> Target;
    // The tile's word has been found.
    bool isCompleted = false;
    // On the layer in play, and on a layer waiting behind it: faint, so that its letter never
    // competes with the live layer's (template).
    TileLook liveLook;
    TileLook waitingLook;
    // Seconds into a change of look at which this tile starts its own (template); the change ends
    // with the others', so tiles nearer the middle lead.
    float lookDelay = 0.0f;

    // Caches the rectangle, records the rest position and finds the flight component.
    void Awake() override;

    // Gives the tile its letter for a level; resets it first.
    void Setup(const std::string& letter, const std::string& wordText, int wordIndex);
    // No target, not completed, not selected, the live look, scale 0 at anchored (0, 0); cancels
    // the scheduled flight start and a flight under way.
    void Reset();
    void SetXY(int gridX, int gridY);

    // Block and letter pictures for the state, then the lift. Ignored without letter pictures.
    void SetSelected(bool selected, bool shakeAnimation);
    // The optional shake, then a 0.04 s lift to 5 units above the rest height (or back down).
    void SelectedWordAnimation(bool selected, bool shakeAnimation);
    // other is one of this tile's neighbours.
    bool CanConnect(const LexicombObj* other) const;
    // The live neighbours not used by the layout generator, in neighbour-list order.
    std::vector<LexicombObj*> GetRemainLexicombConnect() const;

    // Shows one arrow of a pooled arrow set at this tile, for a direction in world space.
    void ShowArrowDirection(engine::Vector3 direction);
    void HideArrow();
    // Tweens to the waiting look or back to the live one, finishing within duration (at once for 0).
    void ShowWaitingLook(bool waiting, float duration);
    // ShowWaitingLook on each of the tiles.
    static void ShowWaitingLook(const std::vector<engine::Ref<LexicombObj>>& tiles, bool waiting, float duration);
    // Activates or deactivates the letter picture.
    void VisibleWord(bool visible);
    void ShowText() { VisibleWord(true); }
    // The found-word exit: shrinks to a third over 0.1 s, then flies to Target; on arrival it
    // fills the slot and deactivates.
    void DestroyWord();

    // The arrow (0 down, 1 up, 2 down-right, 3 down-left, 4 up-left, 5 up-right) for a direction:
    // its x rounded to hundredths picks left, straight or right, its y up or down.
    static int ArrowIndex(engine::Vector3 direction);

    // The layout generator has used this tile in the attempt in progress.
    bool HasWord() const { return hasWord_; }
    void SetHasWord(bool hasWord) { hasWord_ = hasWord; }

    int GetKeyWord() const { return keyWord; }
    const std::string& GetWord() const { return word; }
    const std::string& GetFullWord() const { return fullWord; }
    int GetX() const { return x; }
    int GetY() const { return y; }
    float GetScaleOrigin() const { return scaleOrigin; }
    const std::vector<engine::Ref<LexicombObj>>& GetLexicombsConnectAround() const { return lexicombsConnectAround; }
    // The tile's own rectangle, cached on first use.
    engine::RectTransform* GetRectT();
    // How far from its centre a touch reaches the tile, in world units: half the longer side of
    // the rectangle it is drawn in, at its current scale.
    float TouchRadius();
    // The background block: the image of the tile's first child, found on first use.
    engine::Image* GetLexicombImage();

private:
    // Shows the background block and the letter picture for the state.
    void ShowPictures(bool selected);
    // Starts the flight to Target; without a target or a flight component the tile leaves at once.
    void FlyToTarget();
    // The end of the flight: fills the slot and deactivates, unless the target was cleared.
    void ArriveAtTarget();

    engine::Ref<engine::RectTransform> rectT_;
    engine::Ref<engine::Image> lexicombImage_;
    bool hasWord_ = false;
};
