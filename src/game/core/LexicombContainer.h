#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LexicombObj.h"
#include "game/core/WordData.h"
#include "game/framework/MonoHandler.h"

// One board layer: the template's fixed set of tiles and the words laid out on them.
class LexicombContainer : public MonoHandler {
public:
    // All tiles of the template, in the template's order; the layout generator starts words on the
    // first ones.
    std::vector<engine::Ref<LexicombObj>> lexicombObjs;

    // Records the layer's stored string and its words, in level order. The tiles are not touched:
    // in layout-generation mode the layer only serves the generator.
    void Setup(const std::string& data, std::vector<std::shared_ptr<WordData>> words);

    const std::vector<std::shared_ptr<WordData>>& GetWordData() const { return wordDatas_; }
    const std::vector<engine::Ref<LexicombObj>>& GetLexicombObjs() const { return lexicombObjs; }

private:
    std::vector<std::shared_ptr<WordData>> wordDatas_;
    // The stored string as last given to Setup (all variants).
    std::string dataGrid_;
};
