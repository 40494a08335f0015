// Cost of one frame (update + layout + off-screen render) for a scene of about 500 objects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Spinner final : public Component {
public:
    void Update() override { transform->localRotationZ += 1.0f; }
};

// 25 rows of a horizontal layout with 6 tiles each; every tile an image with a letter and a
// spinning badge: 25 * (1 + 6 * 3) = 475 objects under the canvas.
void BuildScene() {
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    const auto hex = Resources::LoadSprite("art/ui/hex");
    const auto circle = Resources::LoadSprite("art/ui/circle");
    for (int r = 0; r < 25; ++r) {
        GameObject* row = GameObject::Create("Row" + std::to_string(r), root);
        row->transform->SetAnchor({0.5f, 1}, {1000, 70});
        row->transform->anchoredPosition = {0, -40.0f - 74.0f * static_cast<float>(r)};
        row->AddComponent<HorizontalLayoutGroup>()->spacing = 8;
        for (int c = 0; c < 6; ++c) {
            GameObject* tile = GameObject::Create("Tile", row);
            tile->transform->sizeDelta = {70, 70};
            tile->AddComponent<Image>()->sprite = hex;
            GameObject* letter = GameObject::Create("Letter", tile);
            letter->transform->Stretch();
            auto* text = letter->AddComponent<Text>();
            text->text = std::string(1, static_cast<char>('A' + (r + c) % 26));
            text->fontSize = 44;
            GameObject* badge = GameObject::Create("Badge", tile);
            badge->transform->sizeDelta = {20, 20};
            badge->AddComponent<Image>()->sprite = circle;
            badge->AddComponent<Spinner>();
        }
    }
}

// Argument 1: with the off-screen render at 1080 x 1920; 0: update and layout only.
void BM_Frame(benchmark::State& state) {
    EngineConfig config;
    config.headless = true;
    config.render = state.range(0) != 0;
    config.width = 1080;
    config.height = 1920;
    config.assetsRoot = LEXICOMB_ASSETS_DIR;
    config.seed = 1;
    Engine engine(config);
    BuildScene();
    engine.Step(1.0f / 60.0f);  // warm the caches
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.counters["objects"] = static_cast<double>(Object::LiveCount());
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
