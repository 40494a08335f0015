#include "game/core/LexicombContainer.h"

#include <utility>

void LexicombContainer::Setup(const std::string& data, std::vector<std::shared_ptr<WordData>> words) {
    wordDatas_ = std::move(words);
    dataGrid_ = data;
}
