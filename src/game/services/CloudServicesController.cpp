/*
 * Runs the cloud start-up as a chain of callbacks in which each finished step starts the next.
 * Failed dependencies or failed default registration end the chain, while a failed fetch still
 * completes it with the values at hand. The results land in UserDataStorage, where each pass
 * overwrites the one before. The callbacks capture the controller, so it must outlive them, as the
 * static appController does.
 */
#include "game/services/CloudServicesController.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "game/services/GameConstants.h"
#include "game/services/UserDataStorage.h"
#include "platform/CloudApp.h"
#include "platform/CrashReporting.h"
#include "platform/PrimaryAnalytics.h"
#include "platform/RemoteConfig.h"

namespace {

using DataModel::UserDataStorage;
using Utility::GameConstants;

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

CloudServicesController CloudServicesController::appController;

void CloudServicesController::InitializeCloudServices() {
    engine::Log::Info("Perfomance InitializeCloudServices");
    appController.StartService();
}

// Built on the first call and shared afterwards. The values are texts, and the two numbers come
// from the same constants that GetNonNegativeInt falls back on, so default and fallback stay
// equal.
const std::vector<std::pair<std::string, std::string>>& CloudServicesController::RemoteDefaults() {
    static const std::vector<std::pair<std::string, std::string>> defaults = {
        {GameConstants::SliderCompletedPackKey, "false"},
        {GameConstants::ShopBtnOnScreenGetCoinsKey, "true"},
        {GameConstants::AmountCoinsProduct1Key, std::to_string(kDefaultAmountCoinsProduct1)},
        {GameConstants::ChaptersAvailableKey, "false"},
        {GameConstants::AchievementsAvailableKey, "false"},
        {GameConstants::BoosterHintOneWordAvailableKey, "true"},
        {GameConstants::TutorialAvailableKey, "false"},
        {GameConstants::WinWordsResultsAvailableKey, "false"},
        {GameConstants::ShowAdsAfterLevelKey, std::to_string(kDefaultShowAdsAfterLevel)},
        {GameConstants::LevelsOrderKey, kDefaultLevelsOrder},
    };
    return defaults;
}

// Assigning a fresh controller clears app and initialized_; the availability flag is static and
// needs its own reset. The session count and the values in UserDataStorage stay as they are.
void CloudServicesController::ResetForTests() {
    appController = CloudServicesController();
    IsCloudServicesAvailable = false;
}

void CloudServicesController::Initialize() { StartService(); }

void CloudServicesController::StartService() {
    engine::Log::Info("Perfomance Cloud app: " + platform::CloudApp::DefaultInstance().Name());
    platform::CloudApp::CheckAndFixDependenciesAsync([this](platform::DependencyStatus status) {
        engine::Log::Info("Perfomance CheckAndFixDependencies: " + platform::ToString(status));
        // On this path app stays null, the session is not counted and no remote value is applied,
        // so UserDataStorage keeps what it had.
        if (status != platform::DependencyStatus::Available) {
            engine::Log::Error("Could not resolve all cloud dependencies: " + platform::ToString(status));
            return;
        }
        app = &platform::CloudApp::DefaultInstance();
        IsCloudServicesAvailable = true;
        UpdateFirstLaunch();
        StartRemoteConfig();
        engine::Log::Info(std::string("Perfomance IsCloudServicesAvailable: ") + BoolText(IsCloudServicesAvailable));
    });
}

// The count must go up first, because SetFirstLaunch looks for exactly 1. A stored 0 becomes 1 and
// the launch is reported; a stored 4 becomes 5 and nothing is sent. Each call counts one more
// session.
void CloudServicesController::UpdateFirstLaunch() {
    GameConstants::SetSessionsCount(GameConstants::SessionsCount() + 1);
    SetFirstLaunch();
}

void CloudServicesController::SetFirstLaunch() {
    if (GameConstants::SessionsCount() != 1) return;
    // The local clock reading as is, in seconds since 1970; a half second would go to the even
    // neighbour.
    const double seconds = static_cast<double>(engine::Clock::Now().ToSeconds());
    const auto rounded = static_cast<long long>(std::nearbyint(seconds));
    std::string error;
    // A failure is not retried in a later session: the count has already been raised, so the next
    // one finds 2 and returns early.
    if (!platform::PrimaryAnalytics::TrySetUserProperty(kFirstLaunchProperty, std::to_string(rounded), &error)) {
        engine::Log::Error("First launch could not be reported: " + error);
        platform::CrashReporting::RecordException(error);
    }
}

void CloudServicesController::StartRemoteConfig() {
    engine::Log::Info("Perfomance Remote config: start");
    platform::RemoteConfig::DefaultInstance().SetDefaultsAsync(RemoteDefaults(), [this](bool ok, const std::string& error) {
        // Without registered defaults nothing is fetched or applied, and Initialized() stays
        // false.
        if (!ok) {
            engine::Log::Error(error);
            platform::CrashReporting::Log(error);
            return;
        }
        // Applied before the fetch begins, so the game has settings to work with while it is under
        // way.
        InitializeRemoteParamsFromConfig();
        Fetch();
    });
}

void CloudServicesController::Fetch() {
    engine::Log::Info("Perfomance Fetching data...");
    platform::RemoteConfig::DefaultInstance().FetchAsync(kCacheExpirationSeconds, [this] { OnFetchComplete(); });
}

void CloudServicesController::OnFetchComplete() {
    // The fetch callback carries no result, so the outcome has to be asked for here.
    const platform::LastFetchStatus status = platform::RemoteConfig::DefaultInstance().GetLastFetchStatus();
    if (status == platform::LastFetchStatus::Success) {
        // Fetched values have to be activated before GetValue returns them, so the second copy
        // waits for OnActivated. The flag is ignored: the values are copied again even if none
        // changed.
        platform::RemoteConfig::DefaultInstance().ActivateAsync([this](bool /*changed*/) { OnActivated(); });
        return;
    }
    const std::string message = "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: " + platform::ToString(status);
    engine::Log::Error(message);
    platform::CrashReporting::Log(message);
    // A failed fetch also counts as finished, so code waiting on Initialized() can go on with the
    // values activated earlier or the defaults.
    initialized_ = true;
    InitializeRemoteParamsFromConfig();
}

void CloudServicesController::OnActivated() {
    engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                      platform::RemoteConfig::DefaultInstance().FetchTime() + ".");
    // Set before the values are copied, but both happen within this one call on the main thread,
    // so code polling from a later frame sees them together.
    initialized_ = true;
    engine::Log::Info("Perfomance Remote config: end");
    InitializeRemoteParamsFromConfig();
}

bool CloudServicesController::GetBooleanValue(const std::string& key) const {
    const bool value = platform::RemoteConfig::DefaultInstance().GetValue(key).ToBool();
    engine::Log::Info("Getting remote value for '" + key + "': " + BoolText(value));
    return value;
}

int CloudServicesController::GetInt(const std::string& key) const {
    const int64_t wide = platform::RemoteConfig::DefaultInstance().GetValue(key).ToInt64();
    // The unsigned step drops the high 32 bits and the signed one reads the rest: 4294967297
    // becomes 1, and 3000000000 becomes -1294967296.
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(wide));
    engine::Log::Info("Getting remote value for '" + key + "': " + std::to_string(value));
    return value;
}

std::string CloudServicesController::GetStringValue(const std::string& key) const {
    std::string value = platform::RemoteConfig::DefaultInstance().GetValue(key).text;
    engine::Log::Info("Getting remote value for '" + key + "': " + value);
    return value;
}

// Keeps negative numbers out of the stored settings; zero is accepted. With a fallback of 3, a
// remote -5 is logged as a warning and gives 3.
int CloudServicesController::GetNonNegativeInt(const std::string& key, int fallback) const {
    const int value = GetInt(key);
    if (value >= 0) return value;
    engine::Log::Warning("Remote value for '" + key + "' is negative (" + std::to_string(value) + "); " +
                         std::to_string(fallback) + " is used");
    return fallback;
}

// Can run repeatedly: each setter overwrites its value, and the level order is rebuilt from empty.
void CloudServicesController::InitializeRemoteParamsFromConfig() {
    UserDataStorage::SetIsSliderCompletedPack(GetBooleanValue(GameConstants::SliderCompletedPackKey));
    UserDataStorage::SetIsShopBtnOnScreenGetCoins(GetBooleanValue(GameConstants::ShopBtnOnScreenGetCoinsKey));
    UserDataStorage::SetIsChaptersAvailable(GetBooleanValue(GameConstants::ChaptersAvailableKey));
    UserDataStorage::SetIsAchievementsAvailable(GetBooleanValue(GameConstants::AchievementsAvailableKey));
    UserDataStorage::SetIsBoosterHintOneWordAvailable(GetBooleanValue(GameConstants::BoosterHintOneWordAvailableKey));
    UserDataStorage::SetIsTutorialEnabled(GetBooleanValue(GameConstants::TutorialAvailableKey));
    UserDataStorage::SetIsWordsOnWinPageEnabled(GetBooleanValue(GameConstants::WinWordsResultsAvailableKey));
    UserDataStorage::SetAmountCoinsProduct1(GetNonNegativeInt(GameConstants::AmountCoinsProduct1Key, kDefaultAmountCoinsProduct1));
    UserDataStorage::SetShowAdsAfterLevel(GetNonNegativeInt(GameConstants::ShowAdsAfterLevelKey, kDefaultShowAdsAfterLevel));
    ApplyLevelsOrder();
}

// Turns the comma-separated level ids into the map from play position to level id, counting
// positions from 1. A bad entry is logged and left out, and the rest still count:
// "1402,x,1402,1404" gives 1 to 1402 and 4 to 1404, with errors for positions 2 and 3.
void CloudServicesController::ApplyLevelsOrder() {
    std::map<int, int>& order = UserDataStorage::mapLevels;
    order.clear();
    const std::string text = appController.GetStringValue(GameConstants::LevelsOrderKey);
    // The old order is already cleared, so a blank text leaves the map empty and logs no error.
    if (engine::TextParse::Trimmed(text).empty()) return;
    // Play position to level id; each id is played at one position only. Both directions also go
    // into one map, as the order was always read, so an entry whose position or id is already a key
    // there is still reported; the order itself keeps it when it plays a new id.
    std::map<int, int> positionOf;
    // Used for reporting only. With "2,5", the first entry adds keys 1 and 2; the second then
    // finds its position 2 taken and is logged, yet the order still maps 2 to 5.
    std::map<int, int> bothWays;
    size_t start = 0;
    // The position advances for rejected entries too, so later levels keep their places and the
    // map can have gaps.
    for (int position = 1;; ++position) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<int> id = engine::TextParse::ParseInteger<int>(piece);
        const std::string entry = "Levels order: entry " + std::to_string(position) + " '" + piece + "'";
        if (!id) {
            engine::Log::Error(entry + " is not a whole number");
        } else if (*id < 1) {
            engine::Log::Error(entry + " names no level");
        } else if (const auto [played, added] = positionOf.emplace(*id, position); !added) {
            engine::Log::Error(entry + " names level " + std::to_string(*id) + ", already played at position " +
                               std::to_string(played->second));
        } else {
            order.emplace(position, *id);
            if (!bothWays.emplace(position, *id).second) {
                engine::Log::Error(entry + ": key " + std::to_string(position) + " is already present");
            } else if (!bothWays.emplace(*id, position).second) {
                engine::Log::Error(entry + ": key " + std::to_string(*id) + " is already present");
            }
        }
        // Checked after the piece is handled, so the last one is not lost; a trailing comma yields
        // one more, empty piece.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}
