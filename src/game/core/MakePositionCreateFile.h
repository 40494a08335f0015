#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/framework/MonoHandler.h"

// Writes a level's position file once every layout generator of the level has finished, then
// moves the player record on to the next level, so that a run through the levels writes them all.
class MakePositionCreateFile : public MonoHandler {
public:
    // Under the data folder.
    static constexpr const char* kResourceFolder = "/TarnhollowLexicombAssets/Resources/LevelPosition";
    // Ends every position file's name.
    static constexpr const char* kFileSuffix = "_Position.json";

    // The output folder, set when the component first becomes active.
    std::string originPath;
    // Starts the level that lastLevel now names: GameManager::PlayGameLastLevel, set when the
    // component first becomes active. The chain of levels stops after this one while it is unset.
    std::function<void()> playGameLastLevel;

    // Sets originPath and playGameLastLevel.
    void Awake() override;

    // Writes the current level's file from its generators' layer strings (layer order), raises
    // lastLevel by one, stores the player record and starts that level. A level whose name is no
    // plain file name, or a failed write, is logged and stops the chain.
    void CreateFileJson(const std::vector<engine::Ref<LexicombContainerCreateLevelPosition>>& generators);

    // Replaces the file at path with jsonFile as UTF-8 without byte order mark, creating the
    // folder if needed. False, with an error logged, when the file cannot be written.
    static bool CreateGameLevelJson(const std::string& jsonFile, const std::string& path);

    // "<name>_Position.json" for the word-list resource "<folders>/<name>". nullopt, logged, when
    // the name is empty or holds a backslash or "..".
    static std::optional<std::string> PositionFileName(const std::string& wordListAsset);

    // The data folder: the preference store's, or the working folder while the store is in memory.
    static std::string DataPath();
};
