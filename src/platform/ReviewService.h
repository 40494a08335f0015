#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// The device's in-app review service. Asked for review information, it answers on a later frame;
// launched with that information, it shows its rating sheet through the presenter (set by the
// game's view) and finishes when the player rates or dismisses it. Each information serves one
// launch. The stars a player gives are kept in kRatingFile in the data folder.
class ReviewService {
public:
    static constexpr const char* kPlayStoreNotFound = "PlayStoreNotFound";
    static constexpr const char* kLaunchFailed = "ErrorLaunchFlow";
    static constexpr const char* kInfoUsed = "ReviewInfoAlreadyUsed";
    static constexpr const char* kRatingFile = "review_rating.json";
    static constexpr int kMaxStars = 5;

    struct ReviewInfo {
        int id = 0;
    };
    // Settled on a later frame: the information, or the name of the error.
    struct InfoRequest {
        bool done = false;
        std::optional<ReviewInfo> info;
        std::string error;
    };
    // Settled on a later frame: finished, with the name of the error when it failed.
    struct FlowLaunch {
        bool done = false;
        std::string error;
    };
    // Shows the rating sheet; the view answers with Rate or Dismiss.
    using Presenter = std::function<void()>;

    std::shared_ptr<const InfoRequest> RequestReviewFlow();
    std::shared_ptr<const FlowLaunch> LaunchReviewFlow(const ReviewInfo& info);

    static void SetPresenter(Presenter presenter);
    // The rating sheet of a launch waits for the player's answer.
    static bool SheetShowing();
    // The player's answer on the sheet: 1..kMaxStars stars, kept in the rating file, or not now.
    // Either finishes the launch; without a sheet up, nothing happens.
    static void Rate(int stars);
    static void Dismiss();
    // The stars in the rating file; nullopt when there is none or it cannot be read.
    static std::optional<int> StoredRating();
    // The stars of a rating file's text: 1 ... kMaxStars, else nothing.
    static std::optional<int> ParseRating(const std::string& text);

    static void ResetForTests();
};

}  // namespace platform
