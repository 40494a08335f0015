// The stored achievements as the achievements screen reads them, over any text, against the
// shipped catalogue: every kind it shows is at a step of its own ladder with a progress of 0 or more
// and is claimed only at the ladder's end; and what it stores back reads the same with nothing to
// repair.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/AchievementCatalogue.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "game/core/JsonArray.h"
#include "game/screens/AchievementScreenObj.h"

namespace {

void Check(bool promise) {
    if (!promise) std::abort();
}

// An engine without a window for the whole process, for the screen's scene object.
engine::Engine& HeadlessEngine() {
    static engine::Engine* const running = [] {
        engine::EngineConfig config;
        config.render = false;
        config.seed = 1;
        return new engine::Engine(config);
    }();
    return *running;
}

struct Reading {
    std::string datas;   // what the screen holds, as it stores it
    std::string stored;  // the store's text afterwards
    int warnings = 0;
    // Steps stored before counts were carried on from step to step, read in the new form.
    int upgrades = 0;
};

// The screen made over the stored text, as the game makes it when the scene loads.
Reading Read(const std::string& text, const std::vector<AchievementGroup>& catalogue) {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString(AchievementScreenObj::kStoreKey, text);
    int warnings = 0, upgrades = 0;
    const int listener = engine::Log::AddListener([&warnings, &upgrades](engine::LogLevel level, const std::string& line) {
        if (level == engine::LogLevel::Warning) ++warnings;
        if (level == engine::LogLevel::Info && line.find("as stored before counts were carried on") != std::string::npos) ++upgrades;
    });
    engine::GameObject* canvas = nullptr;
    AchievementScreenObj* screen = nullptr;
    {
        engine::ActivationBatch batch;
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        screen = engine::GameObject::Create("Achievements", canvas)->AddComponent<AchievementScreenObj>();
        screen->achievementGroups = catalogue;
    }
    engine::Log::RemoveListener(listener);
    for (const AchievementData& data : screen->achievementDatas) {
        const AchievementGroup* group = nullptr;
        for (const AchievementGroup& candidate : catalogue) {
            if (candidate.achievementsType == data.Type()) group = &candidate;
        }
        Check(group != nullptr);
        const int steps = static_cast<int>(group->achievementObjects.size());
        const AchievementObject& step = data.achievementObject;
        Check(step.level >= 1 && step.level <= steps && step.numCurrentAchievement >= 0);
        Check(!step.clickedReward || step.level == steps);
    }
    Reading reading{JsonArray::ToJson(screen->achievementDatas), engine::Prefs::GetString(AchievementScreenObj::kStoreKey), warnings,
                    upgrades};
    engine::Destroy(canvas);
    HeadlessEngine().Step(1.0f / 60.0f);
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    HeadlessEngine();
    static const std::vector<AchievementGroup> catalogue = AchievementCatalogue::Make();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Reading first = Read(text, catalogue);
    // A repaired or upgraded text is stored again as the screen holds it, with a warning or the
    // upgrade's line.
    const bool rewritten = first.stored != text;
    if (rewritten) Check(first.stored == first.datas && first.warnings + first.upgrades > 0);
    const Reading again = Read(first.stored, catalogue);
    Check(again.datas == first.datas && again.stored == first.stored);
    if (rewritten) Check(again.warnings == 0 && again.upgrades == 0);
    return 0;
}
