/*
 * Fills a pack row and opens or closes it on a tap. Setup works out the pack's span of levels,
 * compares it with the player's last level for the header, and takes a button from
 * RegisterLevelItem for each level that exists. Rows are reused, so Setup can run again on the
 * same object and recycles its buttons through their active flag.
 */
#include "game/screens/PackItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "game/core/GameManager.h"
#include "game/framework/TemplateRegistry.h"

void PackItem::Setup(const PackData& pack, bool /*isExpanded*/) {
    // Inactive marks a button as free for RegisterLevelItem; without this pass a reused row would
    // keep its old buttons and add new ones beside them.
    for (const engine::Ref<LevelItem>& item : levelItems) {
        if (item) item->gameObject->SetActive(false);
    }
    packData = pack;
    // With ten levels per pack, index 2 gives first 20 and end 30, and the labels read 21 and 30.
    const int first = GameManager::MAX_LEVEL_IN_PACK * pack.index;
    const int end = first + GameManager::MAX_LEVEL_IN_PACK;
    if (packNameText) packNameText->text = pack.packName;
    if (startLevelText) startLevelText->text = std::to_string(first + 1);
    if (endLevelText) endLevelText->text = std::to_string(end);

    const GameManager* session = GameManager::Instance();
    const int lastLevel = session->dataInGame->lastLevel;
    // For the pack with first 20 and end 30, a last level of 20 means locked, 21 to 30 current and
    // 31 completed.
    const bool isLocked = lastLevel <= first;
    const bool isCompleted = !isLocked && lastLevel > end;
    if (engine::GameObject* locked = lockedObj.Get()) locked->SetActive(isLocked);
    if (engine::GameObject* completed = headerCompleted.Get()) completed->SetActive(isCompleted);
    if (engine::GameObject* current = headerCurrent.Get()) current->SetActive(!isLocked && !isCompleted);

    // A last pack that the catalogue does not fill shows the levels it has.
    const int levels = static_cast<int>(session->allLevel.size());
    for (int position = first; position < end && position < levels; ++position) {
        if (LevelItem* item = RegisterLevelItem()) item->SetUp(session->allLevel[static_cast<size_t>(position)], position);
    }
}

LevelItem* PackItem::RegisterLevelItem() {
    for (const engine::Ref<LevelItem>& item : levelItems) {
        if (item && !item->gameObject->ActiveSelf()) {
            item->gameObject->SetActive(true);
            return item.Get();
        }
    }
    const TemplateRegistry* templates = TemplateRegistry::Instance();
    LevelItem* item = engine::Instantiate<LevelItem>(templates->levelItemTemplate, levelContainer->gameObject, true);
    if (item == nullptr) {
        engine::Log::Error("PackItem: the level-button template makes no LevelItem");
        return nullptr;
    }
    levelItems.emplace_back(item);
    item->gameObject->SetActive(true);
    return item;
}

void PackItem::OnEventClicked() {
    if (IsExpanded) {
        Collapse();
    } else {
        Expand(sizeShowLevelItem);
    }
}
