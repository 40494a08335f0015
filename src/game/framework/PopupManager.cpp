/*
 * Maps popup ids to popups and keeps the stack of open ones, newest last. Show goes through Open,
 * which lists the popup before its own Show runs, so it is already on the stack while it opens.
 * Entries leave through OnPopupHiding, or when CloseActivePopup finds them stale on top. An
 * unknown id is logged and otherwise ignored.
 */
#include "game/framework/PopupManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

void PopupManager::Awake() {
    instance = this;
    activePopups_.clear();
    for (const PopupInfo& info : popupInfos) {
        if (Popup* popup = info.popup.Get()) popup->Initialize();
    }
}

void PopupManager::Show(const std::string& id, const Popup::Values* inData, Popup::PopupClosed popupClosed) {
    if (Popup* popup = Open(id)) popup->Show(inData, std::move(popupClosed), nullptr);
}

void PopupManager::Show(const std::string& id, const Popup::Action& action) {
    if (Popup* popup = Open(id)) popup->Show(nullptr, nullptr, action);
}

void PopupManager::Hide(const std::string& id) {
    if (Popup* popup = FindPopupOrLog(id)) popup->Hide(false);
}

// True also when the top popup refuses to close, so the caller treats the key as used up.
bool PopupManager::CloseActivePopup() {
    // A popup opened twice and closed once leaves an entry behind; it is no longer open.
    while (!activePopups_.empty() && !(activePopups_.back() && activePopups_.back()->IsShowing())) {
        activePopups_.pop_back();
    }
    if (activePopups_.empty()) return false;
    Popup* top = activePopups_.back().Get();
    if (top->CanAndroidBackClosePopup()) top->Hide(true);
    return true;
}

void PopupManager::OnPopupHiding(const Popup* popup) {
    for (auto it = activePopups_.rbegin(); it != activePopups_.rend(); ++it) {
        if (it->Get() == popup) {
            // base() of a reverse iterator lies one element past it, so the step by next is needed
            // to hit the match: with A, B, A listed, hiding A erases index 2 and leaves A, B.
            activePopups_.erase(std::next(it).base());
            return;
        }
    }
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    for (const PopupInfo& info : popupInfos) {
        if (info.popupId == id) return info.popup.Get();
    }
    return nullptr;
}

bool PopupManager::AnyPayingOut() const {
    return std::any_of(activePopups_.begin(), activePopups_.end(),
                       [](const engine::Ref<Popup>& popup) { return popup && popup->IsShowing() && popup->PayingOut(); });
}

Popup* PopupManager::FindPopupOrLog(const std::string& id) const {
    Popup* popup = GetPopupById(id);
    if (popup == nullptr) engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
    return popup;
}

Popup* PopupManager::Open(const std::string& id) {
    Popup* popup = FindPopupOrLog(id);
    // Listed on every opening, also when already showing: each close removes one entry.
    if (popup != nullptr) activePopups_.emplace_back(popup);
    return popup;
}
