#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace platform {

// The house advert network: full-screen cards (interstitials, rewarded videos) and a bottom strip
// (the banner), all of the game's own, drawn by the presenters the content sets. Loads end on a
// later frame and fill or not by the settings; every callback is raised on a later frame through
// the main-thread queue, in the order a mediation SDK raises them.
//
// Settings: assets/ads/ads.json (sections flattened to "fill.rewarded", "cap.WinGameInterstitial",
// ...) with PlatformConfig's adsOverrides on top. A placement with a cap is shown at most that many
// times an hour of the engine clock; the shows are kept in the data folder's ads_capping.json.
class AdNetwork {
public:
    enum class Format { RewardedVideo, Interstitial, Banner };

    struct ImpressionData {
        std::string adNetwork;
        std::string instanceName;
        std::string adUnit;
        std::optional<double> revenue;
        std::string ToString() const;
    };

    // The callbacks a mediation SDK raises. Handlers subscribe and unsubscribe on their own.
    struct Callbacks {
        engine::Event<> rewardedVideoOpened;
        engine::Event<> rewardedVideoClosed;
        engine::Event<bool> rewardedVideoAvailabilityChanged;
        engine::Event<> rewardedVideoStarted;
        engine::Event<> rewardedVideoEnded;
        engine::Event<std::string> rewardedVideoRewarded;  // the placement
        engine::Event<std::string> rewardedVideoShowFailed;  // the reason
        engine::Event<> interstitialReady;
        engine::Event<std::string> interstitialLoadFailed;
        engine::Event<> interstitialOpened;
        engine::Event<> interstitialClosed;
        engine::Event<> interstitialShowSucceeded;
        engine::Event<std::string> interstitialShowFailed;
        engine::Event<> interstitialClicked;
        engine::Event<> bannerLoaded;
        engine::Event<std::string> bannerLoadFailed;
        engine::Event<> bannerClicked;
        engine::Event<> bannerScreenPresented;
        engine::Event<> bannerScreenDismissed;
        engine::Event<> bannerLeftApplication;
        engine::Event<std::optional<ImpressionData>> impressionSucceeded;
    };

    // Shows a card of the format for the placement; the presenter reports back with
    // CountdownEnded (rewarded) and CardClosed.
    using CardPresenter = std::function<void(Format format, const std::string& placement)>;
    using BannerPresenter = std::function<void(bool visible)>;

    // The messages of the house adverts, each promoting a feature of the game.
    static constexpr const char* kGiftMessage = "gift";
    static constexpr const char* kChallengeMessage = "challenge";
    static constexpr const char* kPacksMessage = "packs";

    static constexpr const char* kNetworkName = "house";
    static constexpr const char* kDefaultPlacement = "DefaultRewardedVideo";
    static constexpr const char* kSettingsFile = "ads/ads.json";
    static constexpr const char* kCappingFile = "ads_capping.json";
    static constexpr long long kCapWindowSeconds = 3600;

    // The times of the shows (seconds of the engine clock) of each placement.
    using ShowTimes = std::map<std::string, std::vector<long long>>;

    static Callbacks& Events();

    // Starts the network with the application key (9 lowercase hexadecimal digits) and its ad
    // units; a malformed key is logged and the network stays without adverts. The rewarded video
    // starts loading.
    static void Init(const std::string& appKey, const std::vector<Format>& adUnits);
    static bool IsInitialized();
    static void ShouldTrackNetworkState(bool track);
    static bool TracksNetworkState();
    // The app went to the background or came back; a paused card's countdown stands still.
    static void OnApplicationPause(bool paused);
    static bool IsPaused();

    static bool IsRewardedVideoAvailable();
    static bool IsRewardedVideoPlacementCapped(const std::string& placement);
    static void ShowRewardedVideo(const std::string& placement);
    static bool IsInterstitialReady();
    static bool IsPlacementCapped(const std::string& placement);
    static void LoadInterstitial();
    static void ShowInterstitial(const std::string& placement);
    static void LoadBanner();
    static void DisplayBanner();
    static void HideBanner();
    static bool IsBannerShown();

    // The presenters' reports: the rewarded card's countdown has run out; the card was closed;
    // the strip was tapped.
    static void CountdownEnded();
    static void CardClosed();
    static void BannerClicked();
    // The card up now, if any.
    static std::optional<Format> ShowingCard();

    static void SetCardPresenter(CardPresenter presenter);
    // The banner presenter is called again with true when the current house messages change while
    // the banner shows.
    static void SetBannerPresenter(BannerPresenter presenter);

    // The house messages the player can act on now, as the game tells them; the house adverts
    // promote only these. None told yet: every message may show.
    static void SetHouseMessages(std::vector<std::string> current);
    static bool IsHouseMessageCurrent(const std::string& message);

    // A setting's number; fallback when it is missing or not a number.
    static double Setting(const std::string& key, double fallback);
    // What a valid value of the setting key is, when value is not one or key names no setting; ""
    // for a valid one. A cap is for any placement name.
    static std::string SettingProblem(const std::string& key, const std::string& value);
    // The capping file's text read: its lists of times of 0 or more; nothing when it is not a JSON
    // object.
    static std::optional<ShowTimes> ParseCapping(const std::string& text);
    static std::string CappingText(const ShowTimes& shows);

    static void ResetForTests();
};

}  // namespace platform
