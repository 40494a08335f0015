/*
 * Simulates an advert network inside the game: loads finish after a set number of frames and fill
 * by chance, and presenters supplied from outside draw the cards and the banner. The state lives
 * in one NetworkState reached through S(). Calls change that state at once, while most callbacks
 * are queued for a later frame through After and Later. Init must succeed before anything loads. A
 * full-screen card runs from a Show call through CountdownEnded, for rewarded videos, to
 * CardClosed, which frees the slot for the next one.
 */
#include "platform/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "platform/DataFiles.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

using Format = AdNetwork::Format;
constexpr size_t kAppKeyLength = 9;
constexpr int kDefaultLoadFrames = 10;
constexpr int kMaxLoadFrames = 3600;
constexpr Format kFormats[] = {Format::RewardedVideo, Format::Interstitial, Format::Banner};

struct NetworkState {
    bool initialized = false;
    bool tracksNetwork = false;
    bool paused = false;
    std::vector<Format> units;
    // Read on first use and then kept until a reset, so later edits of the file are not seen.
    std::optional<std::map<std::string, std::string>> settings;
    // Settings already reported as not numbers.
    std::set<std::string> badSettings;
    // Empty until Shows first reads the capping file.
    std::optional<AdNetwork::ShowTimes> shows;
    bool rewardedReady = false;
    bool interstitialReady = false;
    bool bannerLoaded = false;
    bool bannerShown = false;
    // Formats with a load under way; StartLoad keeps each in here at most once.
    std::vector<Format> loading;
    // The full-screen advert that is open, from the Show call until CardClosed. While it is set,
    // another card is refused.
    std::optional<Format> card;
    std::string cardPlacement;
    // The reward of the open card has been given, so a repeated CountdownEnded does not pay twice.
    bool cardRewarded = false;
    AdNetwork::CardPresenter cardPresenter;
    AdNetwork::BannerPresenter bannerPresenter;
    // Unset means that every message counts as current; an empty list means that none does.
    std::optional<std::vector<std::string>> houseMessages;
    // Tells queued work of an earlier reset to do nothing.
    int generation = 0;
};

NetworkState& S() {
    static NetworkState state;
    return state;
}

// The settings' name of a format.
std::string FormatKey(Format format) {
    switch (format) {
        case Format::RewardedVideo: return "rewarded";
        case Format::Interstitial: return "interstitial";
        case Format::Banner: return "banner";
    }
    return "";
}

// The ad unit an impression names.
std::string AdUnit(Format format) {
    switch (format) {
        case Format::RewardedVideo: return "rewarded_video";
        case Format::Interstitial: return "interstitial";
        case Format::Banner: return "banner";
    }
    return "";
}

bool IsAppKey(const std::string& key) {
    return key.size() == kAppKeyLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Members of the settings' object, nested objects as "section.member"; other values as text.
void Flatten(const nlohmann::json& object, const std::string& prefix, std::map<std::string, std::string>& into) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_object()) {
            // A file with {"fill": {"rewarded": 0.5}} yields the key "fill.rewarded" with the text
            // "0.5". Numbers stay text until Setting parses them.
            Flatten(value, prefix + key + ".", into);
        } else {
            into[prefix + key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
}

const std::map<std::string, std::string>& Settings() {
    NetworkState& s = S();
    if (!s.settings) {
        s.settings.emplace();
        const std::filesystem::path path = std::filesystem::path(PlatformConfig::Current().assetsDir) / AdNetwork::kSettingsFile;
        const std::optional<std::string> text = DataFiles::Read(path.string());
        // Parsing without exceptions turns broken text into a discarded value, which is not an
        // object, so a missing file and a malformed one take the same path below.
        const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (json.is_object()) {
            Flatten(json, "", *s.settings);
        } else {
            engine::Log::Warning("AdNetwork: no settings in " + path.string() + "; every advert fills, none is capped");
        }
        // Applied last, so that an override wins over the same key from the file, and works
        // without a file too.
        for (const auto& [key, value] : PlatformConfig::Current().adsOverrides) (*s.settings)[key] = value;
    }
    return *s.settings;
}

std::string SettingText(const std::string& key, const std::string& fallback) {
    const auto found = Settings().find(key);
    return found != Settings().end() ? found->second : fallback;
}

AdNetwork::ShowTimes& Shows() {
    NetworkState& s = S();
    if (!s.shows) {
        const std::string path = DataFiles::PathOf(AdNetwork::kCappingFile);
        const std::optional<std::string> text = path.empty() ? std::nullopt : DataFiles::Read(path);
        // No file is a normal first run and gives an empty record without a warning; only text
        // that cannot be parsed leaves shows unset and is reported below.
        s.shows = text ? AdNetwork::ParseCapping(*text) : AdNetwork::ShowTimes{};
        if (!s.shows) {
            engine::Log::Warning(std::string("AdNetwork: ") + AdNetwork::kCappingFile + " is unreadable; the caps start again");
            s.shows.emplace();
        }
    }
    return *s.shows;
}

long long NowSeconds() { return engine::Clock::Now().ToSeconds(); }

// The shows of placement within the last hour.
int RecentShows(const std::string& placement) {
    const auto found = Shows().find(placement);
    if (found == Shows().end()) return 0;
    const long long now = NowSeconds();
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), [now](long long t) {
        // A show exactly kCapWindowSeconds old no longer counts, and neither does one ahead of
        // now, which a clock set back can leave behind.
        return t <= now && now - t < AdNetwork::kCapWindowSeconds;
    }));
}

void RecordShow(const std::string& placement) {
    const long long now = NowSeconds();
    std::vector<long long>& times = Shows()[placement];
    // Drops what RecentShows would not count, so that the placement's list does not grow with old
    // shows in memory and in the file.
    std::erase_if(times, [now](long long t) { return t > now || now - t >= AdNetwork::kCapWindowSeconds; });
    times.push_back(now);
    std::string error;
    // Lazy: a cap forgotten in a power loss costs the player nothing.
    if (!DataFiles::Write(AdNetwork::kCappingFile, AdNetwork::CappingText(Shows()), DataFiles::Durability::Lazy, &error)) {
        engine::Log::Warning("AdNetwork: " + error);
    }
}

// Runs task frames frames from now, unless the network was reset meanwhile.
void After(int frames, std::function<void()> task) {
    engine::MainThreadQueue::Post([generation = S().generation, frames, task = std::move(task)]() mutable {
        // The generation was taken when the task was posted. If a reset has happened since, the
        // task is dropped, so it cannot touch the fresh state.
        if (generation != S().generation) return;
        if (frames <= 1) {
            task();
        } else {
            // Waits by posting itself again with one frame less: a load of 10 frames passes
            // through the queue ten times before its task runs.
            After(frames - 1, std::move(task));
        }
    });
}

// Raises on the next frame.
void Later(std::function<void(AdNetwork::Callbacks&)> raise) {
    // Events() is looked up when the task runs, so handlers added after the call but before that
    // frame are reached as well.
    After(1, [raise = std::move(raise)] { raise(AdNetwork::Events()); });
}

bool HasUnit(Format format) { return std::find(S().units.begin(), S().units.end(), format) != S().units.end(); }

bool Fills(Format format) {
    const double fill = AdNetwork::Setting("fill." + FormatKey(format), 1.0);
    // A fill of 1 or more succeeds without a draw and 0 or less fails without one; 0.25 fills
    // about one load in four.
    return fill >= 1.0 || (fill > 0.0 && engine::Random::Range(0.0f, 1.0f) < fill);
}

AdNetwork::ImpressionData Impression(Format format) {
    AdNetwork::ImpressionData data{AdNetwork::kNetworkName, SettingText("instance." + FormatKey(format), "house_" + FormatKey(format)),
                                   AdUnit(format), std::nullopt};
    // The fallback of -1 marks a missing revenue, which leaves data.revenue empty. A configured 0
    // is kept as a real revenue of zero.
    const double revenue = AdNetwork::Setting("revenue." + FormatKey(format), -1.0);
    if (revenue >= 0.0) data.revenue = revenue;
    return data;
}

void Loaded(Format format) {
    NetworkState& s = S();
    // Cleared before the events are raised, so that a handler can start the next load of the same
    // format.
    std::erase(s.loading, format);
    const bool filled = Fills(format);
    AdNetwork::Callbacks& events = AdNetwork::Events();
    switch (format) {
        case Format::RewardedVideo:
            // An unfilled video raises no event; the next call of IsRewardedVideoAvailable starts
            // another load.
            if (!filled) return;
            s.rewardedReady = true;
            events.rewardedVideoAvailabilityChanged.Invoke(true);
            break;
        case Format::Interstitial:
            s.interstitialReady = filled;
            if (filled) {
                events.interstitialReady.Invoke();
            } else {
                events.interstitialLoadFailed.Invoke("no fill");
            }
            break;
        case Format::Banner:
            // A failed refresh keeps the banner that was loaded earlier, though bannerLoadFailed
            // is still raised.
            s.bannerLoaded = s.bannerLoaded || filled;
            if (filled) {
                events.bannerLoaded.Invoke();
            } else {
                events.bannerLoadFailed.Invoke("no fill");
            }
            break;
    }
}

// Starts a load of format unless one is under way; false when the network cannot load it.
bool StartLoad(Format format) {
    NetworkState& s = S();
    if (!s.initialized || !HasUnit(format)) return false;
    // Counts as success: the load already under way will raise the events for this request too.
    if (std::find(s.loading.begin(), s.loading.end(), format) != s.loading.end()) return true;
    s.loading.push_back(format);
    // At least one frame, even when the setting is 0 or negative, so the result does not arrive
    // inside the call that asked for it.
    const int frames = std::max(1, static_cast<int>(AdNetwork::Setting("load_frames", kDefaultLoadFrames)));
    After(frames, [format] { Loaded(format); });
    return true;
}

// Why a card of format cannot be shown for placement now; "" when it can.
std::string ShowRefusal(Format format, const std::string& placement, bool ready) {
    const NetworkState& s = S();
    // The first failing check gives the reason, so a capped placement is reported as capped only
    // once an advert is loaded and no other card is open.
    if (!s.initialized || !HasUnit(format)) return "the ad unit is not initialised";
    if (s.card) return "another advert is showing";
    if (!ready) return "no advert is loaded";
    if (AdNetwork::IsPlacementCapped(placement)) return "the placement " + placement + " is capped";
    if (!s.cardPresenter) return "nothing can present it";
    return "";
}

// Takes the card slot during the Show call itself, a frame before the presenter is called. A
// second Show in the same frame is thus refused, and the placement's cap counts this show from now
// on.
void OpenCard(Format format, const std::string& placement) {
    NetworkState& s = S();
    s.card = format;
    s.cardPlacement = placement;
    s.cardRewarded = false;
    RecordShow(placement);
}

// Hands the opened card to the presenter; without one (it went meanwhile) the card ends unseen.
bool Present(Format format, const std::string& placement) {
    NetworkState& s = S();
    if (!s.cardPresenter) {
        // Frees the slot; otherwise later shows would be refused because another advert is
        // showing.
        s.card.reset();
        return false;
    }
    s.cardPresenter(format, placement);
    return true;
}

}  // namespace

std::string AdNetwork::ImpressionData::ToString() const {
    std::ostringstream text;
    // The revenue is written with six decimals, so 0.01 reads 0.010000.
    text << "adNetwork: " << adNetwork << ", instanceName: " << instanceName << ", adUnit: " << adUnit
         << ", revenue: " << (revenue ? std::to_string(*revenue) : "none");
    return text.str();
}

AdNetwork::Callbacks& AdNetwork::Events() {
    static Callbacks callbacks;
    return callbacks;
}

void AdNetwork::Init(const std::string& appKey, const std::vector<Format>& adUnits) {
    // A rejected key leaves the network uninitialised: loads are then refused, and shows fail with
    // an event instead of a card.
    if (!IsAppKey(appKey)) {
        engine::Log::Warning("AdNetwork: the application key is not 9 lowercase hexadecimal digits; no adverts");
        return;
    }
    // The flag and the units are set before StartLoad, which refuses to work without them. Only
    // the rewarded video is loaded here; interstitials and banners wait for their own Load calls.
    S().initialized = true;
    S().units = adUnits;
    engine::Log::Info("AdNetwork: initialised with " + std::to_string(adUnits.size()) + " ad units");
    StartLoad(Format::RewardedVideo);
}

bool AdNetwork::IsInitialized() { return S().initialized; }

void AdNetwork::ShouldTrackNetworkState(bool track) { S().tracksNetwork = track; }

bool AdNetwork::TracksNetworkState() { return S().tracksNetwork; }

void AdNetwork::OnApplicationPause(bool paused) { S().paused = paused; }

bool AdNetwork::IsPaused() { return S().paused; }

bool AdNetwork::IsRewardedVideoAvailable() {
    // A video that did not fill is asked for again.
    if (!S().rewardedReady) StartLoad(Format::RewardedVideo);
    return S().rewardedReady;
}

bool AdNetwork::IsRewardedVideoPlacementCapped(const std::string& placement) { return IsPlacementCapped(placement); }

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    // An empty name is replaced before the checks, so the cap, the presenter and the reward all
    // use the same placement.
    const std::string name = placement.empty() ? kDefaultPlacement : placement;
    const std::string refusal = ShowRefusal(Format::RewardedVideo, name, S().rewardedReady);
    if (!refusal.empty()) {
        engine::Log::Info("AdNetwork: rewarded video not shown: " + refusal);
        // The caller learns of a refusal through the event on a later frame, since the method
        // returns nothing.
        Later([refusal](Callbacks& events) { events.rewardedVideoShowFailed.Invoke(refusal); });
        return;
    }
    // The loaded video is used up now; the next load starts when the card closes, or below if it
    // could not be presented.
    S().rewardedReady = false;
    OpenCard(Format::RewardedVideo, name);
    Later([name](Callbacks& events) {
        // The presenter was there when ShowRefusal ran but may have been removed in the meantime,
        // so it is checked again. The opening events follow only after it has been handed the
        // card.
        if (!Present(Format::RewardedVideo, name)) {
            events.rewardedVideoShowFailed.Invoke("nothing can present it");
            StartLoad(Format::RewardedVideo);
            return;
        }
        events.rewardedVideoAvailabilityChanged.Invoke(false);
        events.rewardedVideoOpened.Invoke();
        events.impressionSucceeded.Invoke(Impression(Format::RewardedVideo));
        events.rewardedVideoStarted.Invoke();
    });
}

bool AdNetwork::IsInterstitialReady() { return S().interstitialReady; }

bool AdNetwork::IsPlacementCapped(const std::string& placement) {
    const double cap = Setting("cap." + placement, -1.0);
    // Without a setting the cap is -1 and nothing is limited. A cap of 0 blocks the placement
    // entirely, and with 3 the fourth show within the window is refused.
    return cap >= 0.0 && RecentShows(placement) >= cap;
}

void AdNetwork::LoadInterstitial() {
    // An interstitial that is already loaded raises no new event, so a caller should check
    // IsInterstitialReady instead of waiting for one.
    if (S().interstitialReady) return;
    if (!StartLoad(Format::Interstitial)) {
        Later([](Callbacks& events) { events.interstitialLoadFailed.Invoke("the ad unit is not initialised"); });
    }
}

void AdNetwork::ShowInterstitial(const std::string& placement) {
    const std::string refusal = ShowRefusal(Format::Interstitial, placement, S().interstitialReady);
    if (!refusal.empty()) {
        engine::Log::Info("AdNetwork: interstitial not shown: " + refusal);
        Later([refusal](Callbacks& events) { events.interstitialShowFailed.Invoke(refusal); });
        return;
    }
    // Unlike the rewarded video, nothing here loads the next one: LoadInterstitial has to be
    // called again.
    S().interstitialReady = false;
    OpenCard(Format::Interstitial, placement);
    Later([placement](Callbacks& events) {
        if (!Present(Format::Interstitial, placement)) {
            events.interstitialShowFailed.Invoke("nothing can present it");
            return;
        }
        events.interstitialOpened.Invoke();
        events.interstitialShowSucceeded.Invoke();
        events.impressionSucceeded.Invoke(Impression(Format::Interstitial));
    });
}

void AdNetwork::LoadBanner() {
    // Loads even when a banner is already there, which serves as a refresh.
    if (!StartLoad(Format::Banner)) {
        Later([](Callbacks& events) { events.bannerLoadFailed.Invoke("the ad unit is not initialised"); });
    }
}

void AdNetwork::DisplayBanner() {
    NetworkState& s = S();
    // A banner already on screen is left alone, so one display reports one impression. Without a
    // loaded banner the call does nothing and raises no event.
    if (!s.bannerLoaded || s.bannerShown) return;
    s.bannerShown = true;
    if (s.bannerPresenter) s.bannerPresenter(true);
    Later([](Callbacks& events) { events.impressionSucceeded.Invoke(Impression(Format::Banner)); });
}

void AdNetwork::HideBanner() {
    NetworkState& s = S();
    // bannerLoaded stays set, so DisplayBanner can bring the banner back without another load.
    s.bannerShown = false;
    if (s.bannerPresenter) s.bannerPresenter(false);
}

bool AdNetwork::IsBannerShown() { return S().bannerShown; }

void AdNetwork::CountdownEnded() {
    NetworkState& s = S();
    // Does nothing for an interstitial, with no card open, or when the reward was already given.
    if (s.card != Format::RewardedVideo || s.cardRewarded) return;
    s.cardRewarded = true;
    // The placement is copied because cardPlacement may belong to another card by the time the
    // events are raised.
    Later([placement = s.cardPlacement](Callbacks& events) {
        events.rewardedVideoEnded.Invoke();
        events.rewardedVideoRewarded.Invoke(placement);
    });
}

void AdNetwork::CardClosed() {
    NetworkState& s = S();
    // A second close of the same card is ignored, so the closed event is raised once for each
    // card.
    if (!s.card) return;
    const Format format = *s.card;
    // Freed before the closed event is raised, so a handler of it can show the next advert
    // straight away.
    s.card.reset();
    if (format == Format::RewardedVideo) {
        Later([](Callbacks& events) { events.rewardedVideoClosed.Invoke(); });
        StartLoad(Format::RewardedVideo);
    } else {
        Later([](Callbacks& events) { events.interstitialClosed.Invoke(); });
    }
}

void AdNetwork::BannerClicked() {
    Later([](Callbacks& events) { events.bannerClicked.Invoke(); });
}

std::optional<Format> AdNetwork::ShowingCard() { return S().card; }

// An empty function is allowed and removes the presenter: ShowRefusal and Present both test for
// it.
void AdNetwork::SetCardPresenter(CardPresenter presenter) { S().cardPresenter = std::move(presenter); }

void AdNetwork::SetBannerPresenter(BannerPresenter presenter) { S().bannerPresenter = std::move(presenter); }

void AdNetwork::SetHouseMessages(std::vector<std::string> current) {
    NetworkState& s = S();
    // An unset list differs from an empty one, so the first call takes effect even when it passes
    // no messages.
    if (s.houseMessages == current) return;
    s.houseMessages = std::move(current);
    // Shows the visible banner again, so that the presenter can replace a message that is no
    // longer current.
    if (s.bannerShown && s.bannerPresenter) s.bannerPresenter(true);
}

bool AdNetwork::IsHouseMessageCurrent(const std::string& message) {
    const std::optional<std::vector<std::string>>& current = S().houseMessages;
    return !current || std::find(current->begin(), current->end(), message) != current->end();
}

double AdNetwork::Setting(const std::string& key, double fallback) {
    const std::string text = SettingText(key, "");
    if (text.empty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The number must take up the whole text: "0.5x" is refused rather than read as 0.5.
    if (end == text.c_str() || *end != '\0') {
        // insert reports whether the key is new, which limits the warning to one per key however
        // often the setting is read.
        if (S().badSettings.insert(key).second) engine::Log::Warning("AdNetwork: the setting " + key + " is not a number: " + text);
        return fallback;
    }
    return value;
}

// Checks a setting without storing it and returns "" when it is acceptable, otherwise the end of a
// sentence about the key.
std::string AdNetwork::SettingProblem(const std::string& key, const std::string& value) {
    // Read as Setting reads it.
    const auto number = [&value]() -> std::optional<double> {
        char* end = nullptr;
        const double parsed = std::strtod(value.c_str(), &end);
        if (value.empty() || end != value.c_str() + value.size() || !std::isfinite(parsed)) return std::nullopt;
        return parsed;
    };
    const auto whole = [&number](double least, double most) {
        const std::optional<double> parsed = number();
        // "10.0" passes as 10, while "2.5" fails because it differs from its floor.
        return parsed && *parsed == std::floor(*parsed) && *parsed >= least && *parsed <= most;
    };
    // Split at the first dot only, so a placement may contain dots: "cap.a.b" is section "cap"
    // with member "a.b". A key without a dot has an empty member.
    const size_t dot = key.find('.');
    const std::string section = key.substr(0, dot);
    const std::string member = dot == std::string::npos ? std::string() : key.substr(dot + 1);
    const bool format = std::any_of(std::begin(kFormats), std::end(kFormats), [&](Format f) { return FormatKey(f) == member; });
    if (key == "load_frames") return whole(1, kMaxLoadFrames) ? "" : "needs a whole number of frames from 1 to " + std::to_string(kMaxLoadFrames);
    // Also catches a bare "fill", whose empty member matches no format.
    if ((section == "fill" || section == "revenue" || section == "instance") && !format) {
        return "is not a setting: " + section + " has rewarded, interstitial and banner";
    }
    if (section == "fill") {
        const std::optional<double> fill = number();
        return fill && *fill >= 0.0 && *fill <= 1.0 ? "" : "needs a fill from 0 to 1";
    }
    if (section == "revenue") {
        const std::optional<double> revenue = number();
        return revenue && *revenue >= 0.0 ? "" : "needs a revenue of 0 or more";
    }
    if (section == "instance") return value.empty() ? "needs an instance name" : "";
    if (section == "cap" && !member.empty()) {
        return whole(0, std::numeric_limits<int>::max()) ? "" : "needs a whole number of shows an hour, 0 or more";
    }
    return "is not a setting (load_frames, fill.*, revenue.*, instance.*, cap.PLACEMENT)";
}

std::optional<AdNetwork::ShowTimes> AdNetwork::ParseCapping(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    // Only text that is not a JSON object fails as a whole; wrong entries inside one are skipped
    // singly, so the other shows keep counting.
    if (!json.is_object()) return std::nullopt;
    ShowTimes shows;
    for (const auto& [placement, times] : json.items()) {
        if (!times.is_array()) continue;
        for (const auto& time : times) {
            // Negative, fractional and non-numeric times are dropped, and the upper bound keeps
            // the conversion to long long from overflowing. {"a": [100, -5, "x"]} gives a single
            // time, 100, for "a".
            if (time.is_number_unsigned() && time.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<long long>::max())) {
                shows[placement].push_back(time.get<long long>());
            }
        }
    }
    return shows;
}

std::string AdNetwork::CappingText(const ShowTimes& shows) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [placement, times] : shows) json[placement] = times;
    // With the replace handler, a placement name that is not valid UTF-8 is written with
    // replacement characters; the default handler would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AdNetwork::ResetForTests() {
    // The generation is carried over and raised because the new state would start at 0 again, and
    // work queued before the reset could then match it and run.
    const int generation = S().generation + 1;
    S() = NetworkState{};
    S().generation = generation;
    Events() = Callbacks{};
}

}  // namespace platform
