/*
 * Turns argv into a CommandLine value, or into an error text for the first argument it refuses.
 * Parse walks the arguments once, lets an option take the next argument as its value, and checks
 * settings with the code that owns them, such as the advert network, the cloud services controller
 * and the device profiles. After the loop it refuses options that exclude or need one another, so
 * their order on the command line does not matter. main applies the parsed fields afterwards and
 * relies on checks made here.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/DeviceProfile.h"
#include "game/screens/AchievementScreenObj.h"
#include "game/screens/DailyChallenge.h"
#include "game/services/AdsPlacement.h"
#include "game/services/CloudServicesController.h"
#include "game/services/UserDataStorage.h"
#include "platform/AdNetwork.h"

namespace {

// Accepts text only when the whole of it is one number that fits T: "12" passes, while "12x", "
// 12", "+12" and the empty text fail. Text with a numeric start is still written to out before the
// result turns false ("12x" leaves 12 there), so out must not be used after a failure.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // from_chars needs no terminating zero, which matters because text may be a slice, such as the
    // "1080" of "1080x1920". It stops at the first character that does not fit, hence the
    // comparison of end with the end of the text. A value out of T's range sets ec and leaves out
    // as it was.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The keys under which the game stores text records: the player record "Data", each level's word
// progress "LevelData_N", the achievements (both with their damaged copies ".damaged-N"), the last
// review time and the daily challenge's first-start times. A number there would replace the record.
bool IsTextRecordKey(std::string_view key) {
    // A copy's key is the record's name followed directly by ".damaged-": "Data.damaged-1"
    // matches, "Database" does not. starts_with is tested first, so substr never begins past the
    // end of key.
    const auto recordOrCopy = [key](std::string_view record) {
        return key == record || (key.starts_with(record) && key.substr(record.size()).starts_with(".damaged-"));
    };
    // The bare prefix covers the damaged copies of level records too, as "LevelData_3.damaged-1"
    // also starts with it.
    return recordOrCopy("Data") || key.starts_with("LevelData_") || recordOrCopy(AchievementScreenObj::kStoreKey) ||
           key == DataModel::UserDataStorage::LAST_RATE_US_TIME_SHOWED || key == DailyChallenge::kTimeGetRewardKey ||
           key == DailyChallenge::kTimeNextDayKey;
}

// KEY=VALUE with a non-empty KEY, split at the first '='.
std::optional<std::pair<std::string_view, std::string_view>> SplitSetting(std::string_view text) {
    // Later '=' signs stay in the value: "a=b=c" gives "a" and "b=c", and "a=" gives an empty
    // value, which is left to the caller to judge. Both parts are views into text, so Parse copies
    // them into strings before it stores them.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
    return std::pair{text.substr(0, equals), text.substr(equals + 1)};
}

// The advert network's check, and a cap must name one of the game's placements.
std::string AdsSettingProblem(const std::string& key, const std::string& value) {
    // An empty string means no problem. The network's own objection wins, and keys that do not
    // start with "cap." get no further check.
    const std::string problem = platform::AdNetwork::SettingProblem(key, value);
    if (!problem.empty() || !key.starts_with("cap.")) return problem;
    // At first this holds the default placement alone, so the next line can compare against it; in
    // the loop it grows into the list shown in the error.
    std::string names = platform::AdNetwork::kDefaultPlacement;
    if (key == "cap." + names) return "";
    // Walks the enum from 0 to the first value without a name, so the placements must be numbered
    // without gaps and AdsPlacementName must return an empty string past the last one. A placement
    // after a gap would be refused as unknown.
    for (int p = 0; !AdsPlacementName(static_cast<AdsPlacement>(p)).empty(); ++p) {
        const std::string name = AdsPlacementName(static_cast<AdsPlacement>(p));
        if (key == "cap." + name) return "";
        names += ", " + name;
    }
    return "is not a placement of the game (" + names + ")";
}

}  // namespace

// main prints this to stdout for --help, and to stderr below the error when Parse fails. The
// option names, defaults and limits are typed by hand here, so a change in Parse or in the field
// defaults needs the same change in this text.
const char* CommandLine::Usage() {
    return "usage: lexicomb [options]\n"
           "  --headless           no window and no sound; render off-screen\n"
           "  --data-dir DIR       where the player's progress is stored\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write a PNG of the last frame\n"
           "  --seed N             fix the random seed\n"
           "  --size WxH           window or image size in pixels (default 1080x1920)\n"
           "  --device NAME        stand in for a device: its screen size, safe area, cutouts\n"
           "                       and system API level (phone-notch: 9:19.5, 1080x2340, a top\n"
           "                       notch and rounded corners; phone: 1080x1920; tablet:\n"
           "                       1536x2048); pictures show the notch and corners in black\n"
           "  --autoplay N         a bot plays N levels from the stored progress by touch, then\n"
           "                       exits (non-zero, with the reason, if a level cannot be won)\n"
           "  --shots DIR          with --autoplay: write mid_play.png, layer_change.png,\n"
           "                       win.png, interstitial.png (an advert card after a win),\n"
           "                       rating.png (the review sheet), gift.png, claim.png and\n"
           "                       layers_tip.png (the first board of several layers) into DIR\n"
           "                       as those moments of play come\n"
           "  --tour DIR           walk through the menu, the achievements, the settings panel,\n"
           "                       the pack list and a level by touch, writing menu.png,\n"
           "                       achievements.png, claim.png, settings.png, levels.png and\n"
           "                       level.png into DIR, then a found word's meaning (meaning.png),\n"
           "                       the free coins and the way to the coin shop (getcoins.png,\n"
           "                       rewarded.png, shop.png, store_dialog.png, shop_bought.png),\n"
           "                       then the daily challenge (daily_challenge.png, daily_level.png,\n"
           "                       daily_win.png, meaning_win.png), then exit (needs the pack list\n"
           "                       and the achievements: --remote is_chapters_available=true\n"
           "                       --remote is_achievements_available=true)\n"
           "  --pref KEY=N         store the whole number N under KEY before the game starts\n"
           "                       (e.g. TutorialComplete=0); may be repeated. The remote\n"
           "                       settings overwrite the switches they own at every start;\n"
           "                       the keys of text records (Data, LevelData_N, ...) are refused\n"
           "  --remote KEY=VALUE   serve VALUE as the remote setting KEY for this run (e.g.\n"
           "                       is_chapters_available=true): a key of the remote defaults\n"
           "                       and a value of its kind; may be repeated\n"
           "  --remote-config FILE the remote settings' server values (a JSON object); default:\n"
           "                       remote_config.json in the data folder, else the shipped one\n"
           "  --ads KEY=VALUE      the advert network's setting KEY (see assets/ads/ads.json):\n"
           "                       fill.rewarded=0 (none fills), cap.WinGameInterstitial=2\n"
           "                       (shows an hour), load_frames=1; may be repeated\n"
           "  --store KEY=VALUE    steer the store: init=fail (it never initialises: no prices,\n"
           "                       every purchase fails), purchase=decline (Buy in its dialog\n"
           "                       is declined); may be repeated\n"
           "  --services-offline   the cloud services are unreachable: no remote settings, no\n"
           "                       primary analytics; the splash leaves after its 1 s\n"
           "  --review KEY=VALUE   steer the review service: request=fail (no review\n"
           "                       information: PlayStoreNotFound) or launch=fail; =ok undoes\n"
           "                       it; may be repeated\n"
           "  --exit-when menu     exit as soon as the menu takes touches, printing the\n"
           "                       milliseconds since the process started\n"
           "  --open SCREEN        walk by touch to SCREEN (menu; levels: the pack list, which\n"
           "                       must be switched on; level: the current level's open board),\n"
           "                       print 'open: SCREEN' once it takes touches, then run on\n"
           "  --make-level-positions OUT_DIR\n"
           "                       lay out every level of the catalogue and write its position\n"
           "                       file into OUT_DIR, then exit (headless, no rendering)\n"
           "  --verbose            every log line on stderr; without it only warnings and errors\n"
           "                       (every line goes to lexicomb.log in the data folder)\n"
           "  --help               this text\n";
}

// Returns at the first bad argument with error set; on success error is left untouched. A
// single-valued option given twice keeps its last value (--frames 5 --frames 9 runs 9), while
// --pref, --remote, --ads and --store append, so their repeats stay in the order given.
std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine cl;
    // Needed because width and height have defaults, so their values cannot tell whether --size
    // was given: "--size 1080x1920" equals the defaults and must still clash with --device.
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i past the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: in "--data-dir --headless" the folder is named
        // "--headless". arg keeps pointing at the option when i moves, so error texts can still
        // name it.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--verbose") {
            cl.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            // Only sets the flag; parsing goes on. A bad argument after --help therefore still
            // fails, and main then returns 2 with the usage on stderr instead of 0.
            cl.help = true;
        } else if (arg == "--data-dir") {
            if (!value(v)) return std::nullopt;
            // An empty dataDir means "not given" to main, which would then use the per-user folder
            // instead of the one asked for.
            if (v.empty()) {
                error = "--data-dir needs a folder, got an empty name";
                return std::nullopt;
            }
            cl.dataDir = v;
        } else if (arg == "--make-level-positions") {
            if (!value(v)) return std::nullopt;
            cl.makeLevelPositions = v;
        } else if (arg == "--autoplay") {
            if (!value(v)) return std::nullopt;
            // 0 is the field's "no bot run" value, so it is refused here; the checks after the
            // loop and main can then read autoplay > 0 as "the option was given".
            if (!ParseNumber(v, cl.autoplay) || cl.autoplay < 1) {
                error = "--autoplay needs a number of levels of at least 1, got '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--shots") {
            if (!value(v)) return std::nullopt;
            cl.shots = v;
        } else if (arg == "--tour") {
            if (!value(v)) return std::nullopt;
            cl.tour = v;
        } else if (arg == "--pref") {
            if (!value(v)) return std::nullopt;
            const auto setting = SplitSetting(v);
            int number = 0;
            // The number must fit an int, so "Key=99999999999" is refused, as are "Key=" and
            // "Key=1.5". A negative number is accepted.
            if (!setting || !ParseNumber(setting->second, number)) {
                error = "--pref needs KEY=N with a whole number N, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            const std::string_view key = setting->first;
            if (IsTextRecordKey(key)) {
                error = "--pref cannot set '" + std::string(key) + "': the game stores a text record under it";
                return std::nullopt;
            }
            cl.prefs.emplace_back(std::string(key), number);
        } else if (arg == "--remote" || arg == "--ads") {
            if (!value(v)) return std::nullopt;
            const auto setting = SplitSetting(v);
            if (!setting) {
                error = std::string(arg) + " needs KEY=VALUE, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            const std::string key(setting->first);
            const std::string text(setting->second);
            // Both checks answer with an empty string for a good setting, otherwise with the
            // reason, which is put after the option and the setting: "--ads cap.X=2: is not a
            // placement of the game (...)".
            const std::string problem =
                arg == "--ads" ? AdsSettingProblem(key, text) : CloudServicesController::RemoteValueProblem(key, text);
            if (!problem.empty()) {
                error = std::string(arg) + " " + std::string(v) + ": " + problem;
                return std::nullopt;
            }
            (arg == "--ads" ? cl.ads : cl.remote).emplace_back(key, text);
        } else if (arg == "--store") {
            if (!value(v)) return std::nullopt;
            // The whole text is compared with the two accepted settings, so the split below cannot
            // fail and its result is used without a test.
            if (v != "init=fail" && v != "purchase=decline") {
                error = "--store takes init=fail or purchase=decline, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            const auto setting = SplitSetting(v);
            cl.store.emplace_back(setting->first, setting->second);
        } else if (arg == "--remote-config") {
            if (!value(v)) return std::nullopt;
            cl.remoteConfig = v;
        } else if (arg == "--review") {
            if (!value(v)) return std::nullopt;
            const auto setting = SplitSetting(v);
            // setting must be tested before its parts are read. Each half assigns its flag rather
            // than only raising it, so the last one given counts: request=fail followed by
            // request=ok leaves reviewRequestFails false.
            if (!setting || (setting->first != "request" && setting->first != "launch") ||
                (setting->second != "ok" && setting->second != "fail")) {
                error = "--review needs request=ok|fail or launch=ok|fail, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            (setting->first == "request" ? cl.reviewRequestFails : cl.reviewLaunchFails) = setting->second == "fail";
        } else if (arg == "--services-offline") {
            cl.servicesOffline = true;
        } else if (arg == "--exit-when") {
            if (!value(v)) return std::nullopt;
            if (v != "menu") {
                error = "--exit-when knows only 'menu', got '" + std::string(v) + "'";
                return std::nullopt;
            }
            cl.exitWhenMenu = true;
        } else if (arg == "--open") {
            if (!value(v)) return std::nullopt;
            if (v != "menu" && v != "levels" && v != "level") {
                error = "--open knows menu, levels and level, got '" + std::string(v) + "'";
                return std::nullopt;
            }
            cl.open = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) return std::nullopt;
            cl.screenshot = v;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is a valid count. Negative numbers are refused because main reads a negative
            // frames as "not given" and picks the mode's own default.
            if (!ParseNumber(v, cl.frames) || cl.frames < 0) {
                error = "--frames needs a whole number of frames, got '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            // seed is unsigned, so a minus sign makes the parse fail instead of wrapping round to
            // a huge number.
            if (!ParseNumber(v, cl.seed)) {
                error = "--seed needs a whole number, got '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else if (arg == "--device") {
            if (!value(v)) return std::nullopt;
            // main dereferences the result of Find for this name without testing it, so an unknown
            // name has to be stopped here.
            if (engine::DeviceProfile::Find(v) == nullptr) {
                error = "--device knows " + engine::DeviceProfile::Names() + ", got '" + std::string(v) + "'";
                return std::nullopt;
            }
            cl.device = v;
        } else if (arg == "--size") {
            if (!value(v)) return std::nullopt;
            const size_t x = v.find('x');
            sized = true;
            // For "1080x1920" x is 4, and the parts are "1080" and "1920". The missing 'x' is
            // tested first because npos + 1 wraps to 0 and the second substr would take the whole
            // text. A second 'x' fails as well: "100x200x3" leaves "200x3" for the height.
            if (x == std::string_view::npos || !ParseNumber(v.substr(0, x), cl.width) ||
                !ParseNumber(v.substr(x + 1), cl.height) || cl.width < 64 || cl.height < 64 || cl.width > 8192 ||
                cl.height > 8192) {
                error = "--size needs WIDTHxHEIGHT between 64 and 8192, got '" + std::string(v) + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    if (sized && !cl.device.empty()) {
        error = "--size and --device cannot be combined: the device has its own size";
        return std::nullopt;
    }
    // main picks one run mode from an else-if chain, so of two modes given together one would be
    // dropped without a word. This check and the two after it refuse such pairs instead.
    if (!cl.tour.empty() && cl.autoplay > 0) {
        error = "--tour and --autoplay cannot be combined";
        return std::nullopt;
    }
    if (cl.exitWhenMenu && (cl.autoplay > 0 || !cl.tour.empty())) {
        error = "--exit-when cannot be combined with --autoplay or --tour";
        return std::nullopt;
    }
    // After the walk main goes on to the plain frame run, so --open works together with --frames
    // but not with a mode that runs the engine its own way.
    if (!cl.open.empty() && (cl.exitWhenMenu || cl.autoplay > 0 || !cl.tour.empty())) {
        error = "--open cannot be combined with --exit-when, --autoplay or --tour";
        return std::nullopt;
    }
    // Only the bot run is handed the shots folder; without --autoplay no picture would be written
    // and nobody told.
    if (!cl.shots.empty() && cl.autoplay == 0) {
        error = "--shots needs --autoplay";
        return std::nullopt;
    }
    return cl;
}
