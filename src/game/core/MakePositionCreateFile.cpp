/*
 * Writes the layer layouts of the current level as one JSON array and keeps the run through the
 * levels going. CreateFileJson collects the generators' strings, names and writes the file, then
 * raises and stores lastLevel and starts the next level. A missing level, a bad name or a failed
 * write returns before that, so the player record stays unchanged. Awake must have run first,
 * since it sets the output folder.
 */
#include "game/core/MakePositionCreateFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"

void MakePositionCreateFile::Awake() {
    originPath = DataPath() + kResourceFolder;
    playGameLastLevel = [] {
        if (GameManager* session = GameManager::Instance()) session->PlayGameLastLevel();
    };
}

void MakePositionCreateFile::CreateFileJson(const std::vector<engine::Ref<LexicombContainerCreateLevelPosition>>& generators) {
    engine::Log::Info("Create Level Position Success");
    std::vector<std::string> layers;
    for (const engine::Ref<LexicombContainerCreateLevelPosition>& generator : generators) {
        // A missing generator still adds an empty string, so that the array index stays the layer
        // index.
        layers.push_back(generator ? generator->jsonData : std::string());
    }
    GameManager* session = GameManager::Instance();
    if (session == nullptr || !session->GetCurrentLevelData()) {
        engine::Log::Error("MakePositionCreateFile: no current level to write");
        return;
    }
    const std::optional<std::string> fileName = PositionFileName(session->GetCurrentLevelData()->wordListAsset);
    if (!fileName || !CreateGameLevelJson(JsonArray::ToJson(layers), originPath + "/" + *fileName)) return;
    engine::Log::Info("Create File Json Position Success");

    // Raised and saved before the start, because the callback plays the level lastLevel names: 4
    // becomes 5, then 5 is played.
    session->GetDataInGame()->lastLevel += 1;
    session->SaveData();
    if (playGameLastLevel) playGameLastLevel();
}

bool MakePositionCreateFile::CreateGameLevelJson(const std::string& jsonFile, const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code error;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(jsonFile.data(), static_cast<std::streamsize>(jsonFile.size()));
    out.close();
    // Tested after close, so that a failed open, write or final flush ends here; error only adds
    // the folder's reason to the message.
    if (!out) {
        engine::Log::Error("MakePositionCreateFile: cannot write " + path +
                           (error ? " (" + error.message() + ")" : std::string()));
        return false;
    }
    return true;
}

std::optional<std::string> MakePositionCreateFile::PositionFileName(const std::string& wordListAsset) {
    // Without a slash, find_last_of gives npos and npos + 1 is 0, so the whole string is the name;
    // "Words/A/level_3" gives "level_3".
    const std::string name = wordListAsset.substr(wordListAsset.find_last_of('/') + 1);
    if (name.empty() || name.find('\\') != std::string::npos || name.find("..") != std::string::npos) {
        engine::Log::Error("MakePositionCreateFile: '" + wordListAsset + "' names no position file");
        return std::nullopt;
    }
    return name + kFileSuffix;
}

std::string MakePositionCreateFile::DataPath() {
    const std::string& store = engine::Prefs::FilePath();
    return store.empty() ? std::string(".") : std::filesystem::path(store).parent_path().string();
}
