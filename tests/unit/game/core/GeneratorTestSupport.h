#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drive/LevelPositionBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LexicombContainer.h"
#include "game/core/LexicombContainerCreateLevelPosition.h"
#include "game/core/LexicombObj.h"
#include "game/core/WordData.h"
#include "support/TestHost.h"

namespace generator_test {

inline std::vector<std::shared_ptr<WordData>> Words(const std::vector<std::string>& texts) {
    std::vector<std::shared_ptr<WordData>> words;
    for (const std::string& text : texts) words.push_back(std::make_shared<WordData>(WordData{text, 0, false}));
    return words;
}

// A headless engine with a game session in layout-generation mode and an empty store.
class GeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every attempt logs a line; the listeners still see them.
        engine::Log::SetQuiet(true);
        engine::Prefs::DeleteAll();
        session_ = LevelPositionBatch::AddGameSession();
    }
    void TearDown() override {
        engine::Prefs::DeleteAll();
        engine::Log::SetQuiet(false);
    }

    // A layer object with its generator, laid out with words, already Setup.
    struct Layer {
        LexicombContainer* container;
        LexicombContainerCreateLevelPosition* generator;
    };
    static Layer Prepare(engine::GameObject* root, const std::vector<std::string>& words) {
        Layer layer{root->GetComponent<LexicombContainer>(), root->GetComponent<LexicombContainerCreateLevelPosition>()};
        layer.container->Setup(std::string(), Words(words));
        layer.generator->Setup();
        return layer;
    }

    // A hand-made layer: tiles in list order at cells (i, 0), with the given neighbour lists (by
    // index).
    static engine::GameObject* MakeLayer(const std::vector<std::vector<int>>& neighbours) {
        engine::GameObject* root = engine::GameObject::Create("Layer");
        auto* container = root->AddComponent<LexicombContainer>();
        root->AddComponent<LexicombContainerCreateLevelPosition>();
        for (size_t i = 0; i < neighbours.size(); ++i) {
            auto* tile = engine::GameObject::Create("Tile", root)->AddComponent<LexicombObj>();
            tile->SetXY(static_cast<int>(i), 0);
            container->lexicombObjs.emplace_back(tile);
        }
        for (size_t i = 0; i < neighbours.size(); ++i) {
            for (const int n : neighbours[i]) container->lexicombObjs[i]->lexicombsConnectAround.push_back(container->lexicombObjs[static_cast<size_t>(n)]);
        }
        return root;
    }

    static std::vector<bool> Taken(const LexicombContainer& container) {
        std::vector<bool> taken;
        for (const engine::Ref<LexicombObj>& tile : container.lexicombObjs) taken.push_back(tile->HasWord());
        return taken;
    }

    // Attempts until the layer is finished or the limit passes; the number of attempts made.
    static int RunUntilDone(LexicombContainerCreateLevelPosition& generator, int limit = 100000) {
        int attempts = 0;
        while (!generator.LoadBoardSuccess && attempts < limit) {
            generator.MakeLevelPosition();
            ++attempts;
        }
        return attempts;
    }

    testing_support::TestHost host_;
    GameManager* session_ = nullptr;
};

}  // namespace generator_test
