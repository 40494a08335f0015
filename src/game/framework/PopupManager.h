#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/Popup.h"

// Opens popups by id with input data and a closing callback, keeps the stack of open popups and
// closes the top one for the back key.
class PopupManager : public engine::Component {
public:
    struct PopupInfo {
        std::string popupId;
        engine::Ref<Popup> popup;
    };

    // Set when the manager wakes; the way other code reaches it.
    static inline engine::Ref<PopupManager> instance;

    std::vector<PopupInfo> popupInfos;

    // Oldest first; the last one is on top. A popup opened twice is listed twice.
    const std::vector<engine::Ref<Popup>>& ActivePopups() const { return activePopups_; }

    void Show(const std::string& id) { Show(id, nullptr, nullptr); }
    void Show(const std::string& id, const Popup::Values* inData) { Show(id, inData, nullptr); }
    void Show(const std::string& id, const Popup::Values* inData, Popup::PopupClosed popupClosed);
    // Opens with no data and no closing callback, handing action to the popup.
    void Show(const std::string& id, const Popup::Action& action);
    // Closes the popup as not cancelled, with no output data.
    void Hide(const std::string& id);
    // The back key: closes the top open popup if it allows it. True while any popup is open.
    bool CloseActivePopup();
    // Drops the newest entry of popup from the active list.
    void OnPopupHiding(const Popup* popup);
    // No message when there is none.
    Popup* GetPopupById(const std::string& id) const;
    // An open popup is still paying its reward out.
    bool AnyPayingOut() const;

    void Awake() override;

private:
    // The popup under id, or null after logging that there is none.
    Popup* FindPopupOrLog(const std::string& id) const;
    // FindPopupOrLog, then lists the popup as the top one.
    Popup* Open(const std::string& id);

    std::vector<engine::Ref<Popup>> activePopups_;
};
