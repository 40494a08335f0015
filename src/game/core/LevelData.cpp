#include "game/core/LevelData.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/io/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/JsonArray.h"
#include "game/services/MonitoringActions.h"

namespace {

// Unicode White_Space: the ASCII controls tab to carriage return, the space separators, the line
// and paragraph separators and next-line.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) ||
           c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Length of the UTF-8 sequence at the start of text and its code point; a byte that starts no
// valid sequence stands alone.
std::pair<size_t, char32_t> DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    char32_t codePoint = lead;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    }
    if (length == 1 || length > text.size()) return {1, lead};
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {1, lead};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {length, codePoint};
}

std::string WithoutWhiteSpace(std::string_view line) {
    std::string kept;
    while (!line.empty()) {
        const auto [length, codePoint] = DecodeUtf8(line);
        if (!IsWhiteSpace(codePoint)) kept.append(line.substr(0, length));
        line.remove_prefix(length);
    }
    return kept;
}

}  // namespace

void LevelData::SetUp() {
    if (!wordsInLevel.empty()) return;
    const std::optional<std::string> text = engine::Resources::LoadText(wordListAsset);
    if (!text) {
        engine::Log::Warning("LevelData: word list '" + wordListAsset + "' not found");
        return;
    }
    // Lines end at line feeds only: the name keeps a carriage return, the words lose theirs with
    // the rest of their white space.
    std::string_view rest = *text;
    size_t end = rest.find('\n');
    levelName = std::string(rest.substr(0, end));
    while (end != std::string_view::npos) {
        rest.remove_prefix(end + 1);
        end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        if (line.empty()) continue;
        auto record = std::make_shared<WordData>();
        record->word = WithoutWhiteSpace(line);
        wordsInLevel.push_back(std::move(record));
    }
}

bool LevelData::IsLevelCompleted() const { return engine::Prefs::GetInt(CompletedKey(), 0) != 0; }

void LevelData::LoadFoundWord() {
    const std::string key = ProgressKey();
    const std::string stored = engine::Prefs::GetString(key);
    std::optional<std::vector<WordData>> records;
    if (!stored.empty()) {
        records = JsonArray::FromJson<WordData>(stored);
        if (!records) engine::Log::Warning("LevelData: stored '" + key + "' is unreadable; read as no progress");
    }
    if (records) {
        wordsInLevel.clear();
        for (WordData& record : *records) wordsInLevel.push_back(std::make_shared<WordData>(std::move(record)));
    } else {
        ResetWords();
    }
    wordsCompleted_ = static_cast<int>(
        std::count_if(wordsInLevel.begin(), wordsInLevel.end(), [](const std::shared_ptr<WordData>& w) { return w->completed; }));
}

void LevelData::FoundWord(const std::string& word) {
    for (const std::shared_ptr<WordData>& record : wordsInLevel) {
        if (record->completed || record->word != word) continue;
        record->completed = true;
        if (IsFirstLevel()) MonitoringActions::EventLevel1WordComplete(++wordsCompleted_);
        SaveFoundWord();
    }
}

void LevelData::SaveFoundWord() const {
    std::vector<WordData> records;
    records.reserve(wordsInLevel.size());
    for (const std::shared_ptr<WordData>& record : wordsInLevel) records.push_back(*record);
    engine::Prefs::SetString(ProgressKey(), JsonArray::ToJson(records));
}

void LevelData::Save() {
    const GameManager* session = GameManager::Instance();
    if (session != nullptr && session->DailyChallengeMode()) return;
    levelCompleted = true;
    engine::Prefs::SetInt(CompletedKey(), 1);
}

void LevelData::ClearData() {
    ResetWords();
    SaveFoundWord();
}

void LevelData::ClearDataWhenReplay() {
    ResetWords();
    wordsCompleted_ = 0;
    SaveFoundWord();
}

std::string LevelData::ProgressKey() const { return "LevelData_" + std::to_string(ID); }

std::string LevelData::CompletedKey() const { return "LevelCompleted_" + std::to_string(ID); }

void LevelData::ResetWords() {
    for (const std::shared_ptr<WordData>& record : wordsInLevel) {
        record->hintShow = 0;
        record->completed = false;
    }
}
