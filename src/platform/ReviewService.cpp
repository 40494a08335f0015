/*
 * Plays the device's review flow on the main-thread queue. A request yields an information id, a
 * launch spends that id and opens the sheet, and Rate or Dismiss ends the launch. Callers hold
 * shared result objects and watch their done flag, which a queued step sets. The state is one
 * static object, and its generation number silences steps queued before a reset.
 */
#include "platform/ReviewService.h"

#include <cstdint>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/DataFiles.h"
#include "platform/PlatformConfig.h"

namespace platform {
namespace {

// Used by both Rate, which writes the record, and ParseRating, which reads it; changing the text
// makes stored ratings unreadable.
constexpr const char* kStarsMember = "stars";
constexpr const char* kTimeMember = "time";

struct ServiceState {
    int lastInfo = 0;
    // Given and not launched yet.
    std::set<int> unusedInfos;
    // The launch whose sheet waits for the player.
    std::shared_ptr<ReviewService::FlowLaunch> showing;
    // Tells a queued step of an earlier reset to do nothing.
    int generation = 0;
};

ServiceState& S() {
    static ServiceState state;
    return state;
}

// Kept outside ServiceState, so ResetForTests leaves the presenter in place.
ReviewService::Presenter& SheetPresenter() {
    static ReviewService::Presenter presenter;
    return presenter;
}

// Runs step on a later frame unless the service was reset meanwhile.
void Later(std::function<void()> step) {
    // The number is copied when the step is queued and compared when it runs. A step dropped this
    // way leaves its request or launch with done still false.
    engine::MainThreadQueue::Post([generation = S().generation, step = std::move(step)] {
        if (generation == S().generation) step();
    });
}

// Settles the launch in a further queued step, setting the error before done, so whoever sees done
// can read the result.
void Finish(const std::shared_ptr<ReviewService::FlowLaunch>& launch, std::string error) {
    Later([launch, error = std::move(error)] {
        launch->error = error;
        launch->done = true;
    });
}

// The launch of the sheet up ends; null when none is up.
std::shared_ptr<ReviewService::FlowLaunch> CloseSheet() { return std::exchange(S().showing, nullptr); }

}  // namespace

std::shared_ptr<const ReviewService::InfoRequest> ReviewService::RequestReviewFlow() {
    auto request = std::make_shared<InfoRequest>();
    Later([request] {
        if (PlatformConfig::Current().reviewRequestFails) {
            request->error = kPlayStoreNotFound;
        } else {
            // Ids start at 1, so a default ReviewInfo, with id 0, is refused as used.
            const int id = ++S().lastInfo;
            S().unusedInfos.insert(id);
            request->info = ReviewInfo{id};
        }
        request->done = true;
    });
    return request;
}

std::shared_ptr<const ReviewService::FlowLaunch> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    auto launch = std::make_shared<FlowLaunch>();
    Later([launch, info] {
        // Erasing both checks the id and spends it: the first launch with id 3 erases one entry, a
        // second erases none and gets kInfoUsed. The id is spent even when the launch then fails
        // or shows nothing.
        if (S().unusedInfos.erase(info.id) == 0) {
            Finish(launch, kInfoUsed);
        } else if (PlatformConfig::Current().reviewLaunchFails) {
            Finish(launch, kLaunchFailed);
        } else if (!SheetPresenter() || S().showing) {
            // The service may decide to show nothing; the flow still ends normally.
            Finish(launch, "");
        } else {
            // Set before the presenter runs, because Rate and Dismiss do nothing while no sheet is
            // recorded; a presenter may thus answer at once.
            S().showing = launch;
            engine::Log::Info("ReviewService: rating sheet shown");
            SheetPresenter()();
        }
    });
    return launch;
}

void ReviewService::SetPresenter(Presenter presenter) { SheetPresenter() = std::move(presenter); }

bool ReviewService::SheetShowing() { return S().showing != nullptr; }

void ReviewService::Rate(int stars) {
    if (!SheetShowing()) return;
    // A refused rating leaves the sheet up and the launch open, so the player can answer again.
    if (stars < 1 || stars > kMaxStars) {
        engine::Log::Warning("ReviewService: a rating of " + std::to_string(stars) + " stars is refused");
        return;
    }
    const nlohmann::ordered_json record = {{kStarsMember, stars}, {kTimeMember, engine::Clock::UtcNow().ToIso8601()}};
    std::string error;
    // A failed write does not fail the flow: the launch still finishes without an error.
    if (!DataFiles::Write(kRatingFile, record.dump() + "\n", DataFiles::Durability::Lazy, &error)) {
        engine::Log::Warning("ReviewService: the rating could not be kept: " + error);
    }
    engine::Log::Info("ReviewService: rated " + std::to_string(stars) + " stars");
    // CloseSheet empties the state at once, so a second answer finds no sheet even though the
    // launch is marked done later.
    Finish(CloseSheet(), "");
}

void ReviewService::Dismiss() {
    if (!SheetShowing()) return;
    engine::Log::Info("ReviewService: rating sheet dismissed");
    Finish(CloseSheet(), "");
}

std::optional<int> ReviewService::StoredRating() {
    const std::optional<std::string> text = DataFiles::Read(DataFiles::PathOf(kRatingFile));
    return text ? ParseRating(*text) : std::nullopt;
}

std::optional<int> ReviewService::ParseRating(const std::string& text) {
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    // The unsigned test refuses negative numbers, fractions and also 4.0, which JSON reads as a
    // floating-point number.
    if (!record.is_object() || !record.contains(kStarsMember) || !record[kStarsMember].is_number_unsigned()) return std::nullopt;
    // Compared before any narrowing: 2^32 + 1 is no rating of 1.
    const uint64_t stars = record[kStarsMember].get<uint64_t>();
    if (stars < 1 || stars > kMaxStars) return std::nullopt;
    return static_cast<int>(stars);
}

void ReviewService::ResetForTests() {
    // Carried over and raised, because a fresh state starts at 0 again and could match steps that
    // are still queued.
    const int generation = S().generation + 1;
    S() = ServiceState{};
    S().generation = generation;
}

}  // namespace platform
