#pragma once
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "game/screens/AchievementItem.h"
#include "game/screens/AchievementScreenObj.h"
#include "scene/ObjectPath.h"
#include "scene/ScreenPixels.h"

namespace achievement_rows {

// The rows the achievements list shows now.
inline std::vector<const AchievementItem*> Shown(const AchievementScreenObj& achievements) {
    std::vector<const AchievementItem*> rows;
    for (const AchievementItem* row : engine::FindObjectsOfType<AchievementItem>()) {
        if (row->gameObject->ActiveInHierarchy() && object_path::Below(row->gameObject, achievements.gameObject)) rows.push_back(row);
    }
    return rows;
}

// A line for each part of a shown row (its disc and icon, texts, progress bar, gold and claim
// button) that does not lie across inside the list, or, where the list shows it, inside the safe
// area; empty when all do.
inline std::string PartsOutside(const AchievementScreenObj& achievements) {
    constexpr float kSlack = 1.0f;  // pixels
    const engine::Rect list = screen_pixels::ScreenRect(*achievements.achievementScrollRect->viewport);
    const engine::Rect safe = engine::Screen::safeArea;
    std::ostringstream outside;
    for (const AchievementItem* row : Shown(achievements)) {
        std::vector<const engine::RectTransform*> parts{row->kindDisc->transform,     row->kindIcon->transform,
                                                        row->nameText->transform,     row->inforText->transform,
                                                        row->proccessText->transform, row->proccessImage->gameObject->Parent()->transform,
                                                        row->goldReward->transform};
        if (row->buttonClaim->gameObject->ActiveInHierarchy()) parts.push_back(row->buttonClaim->transform);
        for (const engine::RectTransform* part : parts) {
            const engine::Rect box = screen_pixels::ScreenRect(*part);
            const float y0 = std::max(box.y, list.y), y1 = std::min(box.y + box.height, list.y + list.height);
            const bool inList = box.x >= list.x - kSlack && box.x + box.width <= list.x + list.width + kSlack;
            const bool inSafe = box.x >= safe.x - kSlack && box.x + box.width <= safe.x + safe.width + kSlack &&
                                (y1 <= y0 || (y0 >= safe.y - kSlack && y1 <= safe.y + safe.height + kSlack));
            if (inList && inSafe) continue;
            outside << "\n  " << object_path::PathOf(part->gameObject) << " at x " << box.x << " to " << box.x + box.width << " (list "
                    << list.x << " to " << list.x + list.width << ", safe area " << safe.x << " to " << safe.x + safe.width << ")";
        }
    }
    return outside.str();
}

}  // namespace achievement_rows
