#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The app's command line.
struct CommandLine {
    bool headless = false;
    std::string dataDir;     // empty: the platform's per-user folder
    int frames = -1;         // -1: run until quit (headless: a default number of frames)
    std::string screenshot;  // written after the last frame
    unsigned long long seed = 0;
    int width = 1080;
    int height = 1920;
    std::string device;      // non-empty: the named device profile stands in for the screen
    bool help = false;
    bool verbose = false;    // Info lines on stderr too, not only warnings and errors
    std::string makeLevelPositions;  // non-empty: write every level's position file there and exit
    int autoplay = 0;        // > 0: the bot plays this many levels from the stored progress, then exit
    std::string shots;       // with autoplay: write pictures of moments of play into this folder
    std::string tour;        // non-empty: walk through the screens by touch, pictures into this folder, then exit
    std::vector<std::pair<std::string, int>> prefs;  // stored before the game starts, in order
    bool servicesOffline = false;  // the cloud services' dependency check fails
    std::vector<std::pair<std::string, std::string>> remote;  // served as remote server values, in order
    std::vector<std::pair<std::string, std::string>> ads;  // the advert network's settings, in order
    std::string remoteConfig;  // the remote server values' file; empty: the data folder's, else the shipped one
    std::vector<std::pair<std::string, std::string>> store;  // the store's switches: init=fail, purchase=decline
    bool exitWhenMenu = false;  // exit once the menu takes touches, printing the milliseconds since the start
    bool reviewRequestFails = false;  // --review request=fail
    bool reviewLaunchFails = false;   // --review launch=fail
    std::string open;  // non-empty: walk by touch to this screen (menu, levels or level), then run on

    // Parses argv; on a bad argument returns nullopt and sets error.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
