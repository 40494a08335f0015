/*
 * Fills missing preferences with built-in defaults, then starts the cloud app and overwrites the
 * preferences with remote values. The start is a chain of callbacks: dependency check, session
 * count, remote defaults, first copy, fetch, activation, second copy. A failed dependency check or
 * failed defaults end the chain and leave the stored values as they are. One table drives both the
 * default copy and the remote copy; the levels order is handled apart from it, parsed into
 * UserDataStorage::mapLevels and rebuilt on each copy.
 */
#include "game/services/CloudServicesController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextParse.h"
#include "engine/io/Prefs.h"
#include "game/services/GameConstants.h"
#include "game/services/UserDataStorage.h"
#include "platform/CloudApp.h"
#include "platform/CrashReporting.h"
#include "platform/PlatformConfig.h"
#include "platform/PrimaryAnalytics.h"
#include "platform/RemoteConfig.h"

namespace {

using DataModel::UserDataStorage;
using Utility::GameConstants;

const char* BoolText(bool value) { return value ? "True" : "False"; }

// A remote value copied into the store: a flag (setFlag) or a number (setNumber), in copy order.
struct StoredValue {
    // Also the key under which RemoteDefaults is searched for the fallback value.
    const char* remoteKey;
    // Used only to test whether a value is stored already; the writing goes through the setter.
    const char* preferenceKey;
    // Tested first: when it is null, setNumber is called without a test of its own, so a row needs
    // one of the two.
    void (*setFlag)(bool);
    void (*setNumber)(int);
};

// A new setting needs a row here and an entry in RemoteDefaults under the same remote key. Without
// that entry its default would read as false or 0.
constexpr StoredValue kStoredValues[] = {
    {GameConstants::SliderCompletedPackKey, UserDataStorage::IsSliderCompletedPackEnabled, UserDataStorage::SetIsSliderCompletedPack, nullptr},
    {GameConstants::ShopBtnOnScreenGetCoinsKey, UserDataStorage::IsShopBtnOnScreenGetCoinsEnabled, UserDataStorage::SetIsShopBtnOnScreenGetCoins, nullptr},
    {GameConstants::ChaptersAvailableKey, UserDataStorage::IsChaptersEnabled, UserDataStorage::SetIsChaptersAvailable, nullptr},
    {GameConstants::AchievementsAvailableKey, UserDataStorage::IsAchievementsEnabled, UserDataStorage::SetIsAchievementsAvailable, nullptr},
    {GameConstants::BoosterHintOneWordAvailableKey, UserDataStorage::BoosterHintOneWordKey, UserDataStorage::SetIsBoosterHintOneWordAvailable, nullptr},
    {GameConstants::TutorialAvailableKey, UserDataStorage::TutorialEnabledKey, UserDataStorage::SetIsTutorialEnabled, nullptr},
    {GameConstants::WinWordsResultsAvailableKey, UserDataStorage::WordsOnWinPageEnabledKey, UserDataStorage::SetIsWordsOnWinPageEnabled, nullptr},
    {GameConstants::AmountCoinsProduct1Key, UserDataStorage::AmountCoinsProduct1Key, nullptr, UserDataStorage::SetAmountCoinsProduct1},
    {GameConstants::ShowAdsAfterLevelKey, GameConstants::ShowAdsAfterLevelKey, nullptr, UserDataStorage::SetShowAdsAfterLevel},
};

// The remote default of key.
std::string DefaultOf(const std::string& key) {
    const auto& defaults = CloudServicesController::RemoteDefaults();
    const auto found = std::find_if(defaults.begin(), defaults.end(), [&](const auto& entry) { return entry.first == key; });
    // An unknown key gives empty text, not an error.
    return found != defaults.end() ? found->second : std::string();
}

int DefaultNumber(const std::string& key) { return engine::TextParse::ParseInteger<int>(DefaultOf(key)).value_or(0); }

}  // namespace

// The callbacks below capture this, so the instance they run on must outlive them; static storage
// gives this one that lifetime.
CloudServicesController CloudServicesController::appController;

// The defaults go in before the service starts, because the remote values come through callbacks
// that may run late or, after a failure, not at all.
void CloudServicesController::InitializeCloudServices() {
    engine::Log::Info("Perfomance InitializeCloudServices");
    StoreMissingDefaults();
    appController.StartService();
}

void CloudServicesController::StoreMissingDefaults() {
    {
        // The inner braces end the batch before the levels order is applied.
        engine::Prefs::Batch batch;
        for (const StoredValue& value : kStoredValues) {
            // A stored value may come from an earlier remote copy, so it wins over the built-in
            // default.
            if (engine::Prefs::HasKey(value.preferenceKey)) continue;
            if (value.setFlag != nullptr) {
                value.setFlag(DefaultOf(value.remoteKey) == "true");
            } else {
                value.setNumber(DefaultNumber(value.remoteKey));
            }
        }
    }
    // The order is never stored: the one of the last activation, else the default.
    const platform::RemoteConfig::Value order = platform::RemoteConfig::DefaultInstance().GetValue(GameConstants::LevelsOrderKey);
    ApplyLevelsOrder(order.source == platform::RemoteConfig::ValueSource::Remote ? order.text : kDefaultLevelsOrder);
}

const std::vector<std::pair<std::string, std::string>>& CloudServicesController::RemoteDefaults() {
    // Values are kept as text, numbers included, so that one list can serve the remote config,
    // DefaultOf and the key list in RemoteValueProblem.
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

// Only the instance and the availability flag are reset; stored preferences and mapLevels keep
// their contents.
void CloudServicesController::ResetForTests() {
    appController = CloudServicesController();
    IsCloudServicesAvailable = false;
}

void CloudServicesController::Initialize() { StartService(); }

void CloudServicesController::StartService() {
    engine::Log::Info("Perfomance Cloud app: " + platform::CloudApp::DefaultInstance().Name());
    platform::CloudApp::CheckAndFixDependenciesAsync([this](platform::DependencyStatus status) {
        engine::Log::Info("Perfomance CheckAndFixDependencies: " + platform::ToString(status));
        if (status != platform::DependencyStatus::Available) {
            const std::string line = "Could not resolve all cloud dependencies: " + platform::ToString(status);
            // Expected when the services are offline by choice.
            if (platform::PlatformConfig::Current().servicesOffline) {
                engine::Log::Warning(line);
            } else {
                engine::Log::Error(line);
            }
            return;
        }
        // Reached only when the dependencies are available. The session is counted here, so a
        // start that fails the check above does not add to the count.
        app = &platform::CloudApp::DefaultInstance();
        IsCloudServicesAvailable = true;
        UpdateFirstLaunch();
        StartRemoteConfig();
        engine::Log::Info(std::string("Perfomance IsCloudServicesAvailable: ") + BoolText(IsCloudServicesAvailable));
    });
}

void CloudServicesController::UpdateFirstLaunch() {
    // The count goes up before SetFirstLaunch tests it: a stored 0 becomes 1 and is taken as the
    // first launch, a stored 1 becomes 2 and is not.
    GameConstants::SetSessionsCount(GameConstants::SessionsCount() + 1);
    SetFirstLaunch();
}

void CloudServicesController::SetFirstLaunch() {
    if (GameConstants::SessionsCount() != 1) return;
    // The local clock reading as is, in seconds since 1970; a half second would go to the even
    // neighbour.
    const double seconds = static_cast<double>(engine::Clock::Now().ToSeconds());
    // The result depends on the current rounding mode; in the default one 10.5 gives 10 and 11.5
    // gives 12.
    const auto rounded = static_cast<long long>(std::nearbyint(seconds));
    std::string error;
    if (!platform::PrimaryAnalytics::TrySetUserProperty(kFirstLaunchProperty, std::to_string(rounded), &error)) {
        engine::Log::Error("First launch could not be reported: " + error);
        platform::CrashReporting::RecordException(error);
    }
}

void CloudServicesController::StartRemoteConfig() {
    engine::Log::Info("Perfomance Remote config: start");
    platform::RemoteConfig::DefaultInstance().SetDefaultsAsync(RemoteDefaults(), [this](bool ok, const std::string& error) {
        if (!ok) {
            engine::Log::Error(error);
            platform::CrashReporting::Log(error);
            return;
        }
        // Copying before the fetch puts the values the config already holds into use without
        // waiting for the network. It has to follow the defaults, which back the keys that have no
        // remote value.
        InitializeRemoteParamsFromConfig();
        Fetch();
    });
}

void CloudServicesController::Fetch() {
    engine::Log::Info("Perfomance Fetching data...");
    platform::RemoteConfig::DefaultInstance().FetchAsync(kCacheExpirationSeconds, [this] { OnFetchComplete(); });
}

// The fetch callback carries no result, so the outcome is read from the last fetch status. Fetched
// values still need activating before they are copied. After a failure the copy runs at once with
// what the config holds, and initialized_ is set as well, so that flag marks a finished attempt,
// not a successful one.
void CloudServicesController::OnFetchComplete() {
    const platform::LastFetchStatus status = platform::RemoteConfig::DefaultInstance().GetLastFetchStatus();
    if (status == platform::LastFetchStatus::Success) {
        platform::RemoteConfig::DefaultInstance().ActivateAsync([this](bool /*changed*/) { OnActivated(); });
        return;
    }
    const std::string message = "Perfomance FetchComplete was unsuccessful\nLastFetchStatus: " + platform::ToString(status);
    engine::Log::Error(message);
    platform::CrashReporting::Log(message);
    initialized_ = true;
    InitializeRemoteParamsFromConfig();
}

void CloudServicesController::OnActivated() {
    engine::Log::Info("Remote data loaded and ready for use. Last fetch time " +
                      platform::RemoteConfig::DefaultInstance().FetchTime() + ".");
    initialized_ = true;
    engine::Log::Info("Perfomance Remote config: end");
    InitializeRemoteParamsFromConfig();
}

// Returns empty text for an acceptable value, otherwise a phrase saying what is wrong. The levels
// order is tested first because it has no row in kStoredValues and would otherwise be reported as
// unknown.
std::string CloudServicesController::RemoteValueProblem(const std::string& key, const std::string& value) {
    if (key == GameConstants::LevelsOrderKey) {
        if (engine::TextParse::Trimmed(value).empty()) return "";
        // The loop ends only through its returns. For "1402,1403" the first comma is at 4, giving
        // "1402"; start becomes 5, no further comma is found, and "1403" is the last piece.
        // Repeated ids pass here; only ApplyLevelsOrder reports them.
        for (size_t start = 0;;) {
            const size_t comma = value.find(',', start);
            // For the last piece comma is npos, and npos - start still exceeds what is left of the
            // text, so substr takes the rest.
            const std::optional<int> id = engine::TextParse::ParseInteger<int>(value.substr(start, comma - start));
            if (!id || *id < 1) return "needs a list of level ids, such as 1402,1403";
            if (comma == std::string::npos) return "";
            start = comma + 1;
        }
    }
    const auto copied = std::find_if(std::begin(kStoredValues), std::end(kStoredValues),
                                     [&](const StoredValue& stored) { return key == stored.remoteKey; });
    if (copied == std::end(kStoredValues)) {
        std::string keys;
        for (const auto& [known, fallback] : RemoteDefaults()) keys += (keys.empty() ? "" : ", ") + known;
        return "is not a remote setting of the game (" + keys + ")";
    }
    // The comparison is exact, so "True" or "1" is refused. The || binds tighter than the ?:, so
    // both spellings share the empty result.
    if (copied->setFlag != nullptr) return value == "true" || value == "false" ? "" : "needs true or false";
    const std::optional<int> number = engine::TextParse::ParseInteger<int>(value);
    return number && *number >= 0 ? "" : "needs a whole number from 0 to " + std::to_string(std::numeric_limits<int32_t>::max());
}

bool CloudServicesController::GetBooleanValue(const std::string& key) const {
    const bool value = platform::RemoteConfig::DefaultInstance().GetValue(key).ToBool();
    engine::Log::Info("Getting remote value for '" + key + "': " + BoolText(value));
    return value;
}

int CloudServicesController::GetInt(const std::string& key) const {
    const platform::RemoteConfig::Value remote = platform::RemoteConfig::DefaultInstance().GetValue(key);
    // Read as 64 bits so that a number too large for int is noticed instead of cut down:
    // 3000000000 is above 2147483647 and gives way to the default, as does a negative number. 0 is
    // accepted.
    const std::optional<int64_t> wide = remote.ToInt64();
    int value = 0;
    if (wide && *wide >= 0 && *wide <= std::numeric_limits<int32_t>::max()) {
        value = static_cast<int>(*wide);
    } else {
        value = DefaultNumber(key);
        engine::Log::Warning("Remote value for '" + key + "' is not a whole number from 0 to " +
                             std::to_string(std::numeric_limits<int32_t>::max()) + " ('" + remote.text + "'); " + std::to_string(value) +
                             " is used");
    }
    engine::Log::Info("Getting remote value for '" + key + "': " + std::to_string(value));
    return value;
}

std::string CloudServicesController::GetStringValue(const std::string& key) const {
    std::string value = platform::RemoteConfig::DefaultInstance().GetValue(key).text;
    engine::Log::Info("Getting remote value for '" + key + "': " + value);
    return value;
}

// Unlike StoreMissingDefaults, this writes every row and so replaces what was stored. One start
// can run it twice, before the fetch and after it.
void CloudServicesController::InitializeRemoteParamsFromConfig() {
    for (const StoredValue& value : kStoredValues) {
        if (value.setFlag != nullptr) {
            value.setFlag(GetBooleanValue(value.remoteKey));
        } else {
            value.setNumber(GetInt(value.remoteKey));
        }
    }
    ApplyLevelsOrder(appController.GetStringValue(GameConstants::LevelsOrderKey));
}

void CloudServicesController::ApplyLevelsOrder(const std::string& text) {
    std::map<int, int>& order = UserDataStorage::mapLevels;
    // Cleared before the blank test, so blank text leaves an empty map instead of the previous
    // order.
    order.clear();
    if (engine::TextParse::Trimmed(text).empty()) return;
    // Play position to level id; each id is played at one position only. Both directions also go
    // into one map, as the order was always read, so an entry whose position or id is already a key
    // there is still reported (an id at its own position is one key, not two); the order itself
    // keeps it when it plays a new id.
    std::map<int, int> positionOf;
    std::map<int, int> bothWays;
    size_t start = 0;
    // A refused entry still uses up its position, leaving a gap in the order. With "3,1,3",
    // position 1 gets level 3; position 2 gets level 1 but is reported, since key 1 is already in
    // bothWays; position 3 repeats level 3 and is refused. The order ends as 1 to 3 and 2 to 1.
    for (int position = 1;; ++position) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<int> id = engine::TextParse::ParseInteger<int>(piece);
        const std::string entry = "Levels order: entry " + std::to_string(position) + " '" + piece + "'";
        // This test comes first because the branches after it read *id.
        if (!id) {
            engine::Log::Error(entry + " is not a whole number");
        } else if (*id < 1) {
            // The emplace runs only for ids from 1 up. When the id is already there, nothing is
            // inserted and played points to the earlier entry, which supplies the position for the
            // message.
            engine::Log::Error(entry + " names no level");
        } else if (const auto [played, added] = positionOf.emplace(*id, position); !added) {
            engine::Log::Error(entry + " names level " + std::to_string(*id) + ", already played at position " +
                               std::to_string(played->second));
        } else {
            // Stored before the clash tests below, which only report and take nothing out again.
            order.emplace(position, *id);
            if (!bothWays.emplace(position, *id).second) {
                engine::Log::Error(entry + ": key " + std::to_string(position) + " is already present");
            } else if (*id != position && !bothWays.emplace(*id, position).second) {
                engine::Log::Error(entry + ": key " + std::to_string(*id) + " is already present");
            }
        }
        // Tested after the piece is handled, so the last entry, or a text without commas, is still
        // applied.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
}
