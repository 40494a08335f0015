#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/framework/SingletonComponent.h"

// A letter's pictures on an unselected and on a selected tile.
struct WordImageData {
    std::string word;
    std::shared_ptr<engine::Sprite> wordNormal;
    std::shared_ptr<engine::Sprite> wordSelected;
};

// The letter pictures of tiles and hint slots, the two tile backgrounds and the level icons,
// all set in the scene.
class SpriteManager : public SingletonComponent<SpriteManager> {
public:
    std::vector<WordImageData> wordsImage;
    // Index 0 unselected, index 1 selected.
    std::vector<std::shared_ptr<engine::Sprite>> blocksSelected;
    std::vector<std::shared_ptr<engine::Sprite>> levelsIcon;

    // The tile background for the state; null when the scene left it out.
    std::shared_ptr<engine::Sprite> GetBlock(bool selected) const;
    // The first entry whose letter matches word ignoring case; none (and an error line) otherwise.
    std::optional<WordImageData> GetWordsImage(const std::string& word) const;
    // Whether GetWordsImage finds an entry for word; logs nothing.
    bool HasWordsImage(const std::string& word) const { return Find(word) != nullptr; }
    const std::vector<std::shared_ptr<engine::Sprite>>& GetLevelsIcon() const { return levelsIcon; }

private:
    // The first entry whose letter matches word ignoring case, or null.
    const WordImageData* Find(const std::string& word) const;
};
