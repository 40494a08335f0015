/*
 * Takes the first value passed as its text, or clears it, then schedules its hiding.
 */
#include "game/screens/AchievementPopUp.h"

#include "game/framework/Timer.h"

void AchievementPopUp::OnShowing(const Values* inData) {
    if (infor) infor->text = inData != nullptr && !inData->empty() ? ValueText(inData->front()) : "";
    Timer::Schedule(this, kShowTime, [this] { Hide(false); });
}
