/*
 * Turns moments of play into analytics events and passes them to AnalyticsManager. Each report
 * pairs an event type with one of the name constants, adds text parameters where it has them, and
 * ends in Send. Reports without parameters that are also meant for the secondary service go
 * through SendToBoth; those with parameters build the event themselves and pass a trailing true
 * for the same purpose. Nothing is kept between calls, so the reports need no order among
 * themselves.
 */
#include "game/services/MonitoringActions.h"

#include "game/services/AnalyticsManager.h"

namespace {

using Type = AnalyticsEvent::Type;

// Parameter values are text, and std::to_string on a bool would give "1" or "0"; the spelling here
// becomes part of the reported data.
std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void MonitoringActions::ScreenSplash() { SendToBoth(Type::SCREEN, ScrSplash); }
void MonitoringActions::ScreenMainMenu() { SendToBoth(Type::SCREEN, ScrMainMenu); }
void MonitoringActions::ScreenLevels() { SendToBoth(Type::SCREEN, ScrLevels); }
// SendToBoth takes no parameters, so the event is built here: level 12 gives the pair "level",
// "12", and the final true marks it for the secondary service too.
void MonitoringActions::ScreenGame(int level) {
    Send(AnalyticsEvent(Type::SCREEN, ScrGame, AnalyticsEvent::ParameterList{{"level", std::to_string(level)}}, true));
}
void MonitoringActions::ScreenAchievements() { SendToBoth(Type::SCREEN, ScrAchievements); }
void MonitoringActions::ScreenClaimAchievement() { SendToBoth(Type::SCREEN, SrcClaimAchievement); }
void MonitoringActions::ScreenShop() { SendToBoth(Type::SCREEN, SrcShop); }
// Sent with the SCREEN type, as are the next two reports, although their names start with Event.
void MonitoringActions::EventWinRound() { SendToBoth(Type::SCREEN, ScrWin); }
void MonitoringActions::EventDailyGift() { SendToBoth(Type::SCREEN, ScrDailyGift); }
void MonitoringActions::EventGetCoins() { SendToBoth(Type::SCREEN, ScrGetCoins); }
void MonitoringActions::EventButtonHomePressed() { SendToBoth(Type::ACTION, BtnHomePlay); }
// Without the trailing true, this press is not marked for the secondary service, unlike the home
// button above.
void MonitoringActions::EventButtonSettingsPressed() { Send(AnalyticsEvent(Type::ACTION, BtnSettings)); }
void MonitoringActions::EventGoldPanelPressed() { Send(AnalyticsEvent(Type::ACTION, BtnGoldPanel)); }
void MonitoringActions::EventDailyButtonPressed(bool canPlay) {
    Send(AnalyticsEvent(Type::ACTION, BtnDailyButton, AnalyticsEvent::ParameterList{{"canPay", BoolText(canPlay)}}));
}
void MonitoringActions::EventContinueAfterWin() { Send(AnalyticsEvent(Type::ACTION, BtnContinueAfterWin)); }
void MonitoringActions::EventTakeDailyGift() { Send(AnalyticsEvent(Type::ACTION, BtnTakeDailyGift)); }
void MonitoringActions::EventTakeX2DailyGift() { SendToBoth(Type::ACTION, BtnTakeX2DailyGift); }
void MonitoringActions::EventChooseLevel(int level) {
    Send(AnalyticsEvent(Type::ACTION, BtnChooseLevel, AnalyticsEvent::ParameterList{{"level", std::to_string(level)}}, true));
}
// Both values are read from data during the call: the type as its name, the reward as decimal
// text.
void MonitoringActions::EventTakeAchievementReward(const AchievementData& data) {
    Send(AnalyticsEvent(Type::ACTION, BtnTakeAchievementReward,
                        AnalyticsEvent::ParameterList{{"achievementType", AchievementsTypeName(data.Type())},
                                                      {"goldReward", std::to_string(data.goldReward)}},
                        true));
}
void MonitoringActions::EventBtnRate() { SendToBoth(Type::ACTION, BtnRate); }
void MonitoringActions::EventClickSound(bool isMute) {
    Send(AnalyticsEvent(Type::ACTION, BtnSound, AnalyticsEvent::ParameterList{{"switchOn", BoolText(isMute)}}, true));
}
void MonitoringActions::EventClickMusic(bool isMute) {
    Send(AnalyticsEvent(Type::ACTION, BtnMusic, AnalyticsEvent::ParameterList{{"switchOn", BoolText(isMute)}}, true));
}
// Goes out for either value of hasBooster, so presses made without a booster are counted as well;
// the same holds for the next two reports.
void MonitoringActions::EventBoosterWordHintTilePressed(bool hasBooster) {
    Send(AnalyticsEvent(Type::ACTION, BtnBoosterWordHintTile, AnalyticsEvent::ParameterList{{"hasBooster", BoolText(hasBooster)}}));
}
void MonitoringActions::EventBoosterShuffle(bool hasBooster) {
    Send(AnalyticsEvent(Type::ACTION, BtnBoosterShuffle, AnalyticsEvent::ParameterList{{"hasBooster", BoolText(hasBooster)}}));
}
void MonitoringActions::EventBoosterFullWordOnLayer(bool hasBooster) {
    Send(AnalyticsEvent(Type::ACTION, BtnBoosterFullWordOnLayer, AnalyticsEvent::ParameterList{{"hasBooster", BoolText(hasBooster)}}));
}
void MonitoringActions::EventLevelPassed(int level) {
    Send(AnalyticsEvent(Type::EVENT, ActionLevelPassed, AnalyticsEvent::ParameterList{{"level", std::to_string(level)}}, true));
}
// The level is part of the event's name here, not a parameter: level 10 gives
// "action_level_passed_10". No milestone check is made, so each call sends an event.
void MonitoringActions::EventLevelPassedX5(int level) { SendToBoth(Type::EVENT, std::string(ActionLevelPassed) + "_" + std::to_string(level)); }
// The std::string wrapper is needed because two C strings cannot be joined with +. A wordNumber of
// 3 gives "action_level_1_word_complete_3".
void MonitoringActions::EventLevel1WordComplete(int wordNumber) {
    SendToBoth(Type::EVENT, std::string(ActionLevel1WordComplete) + "_" + std::to_string(wordNumber));
}
void MonitoringActions::IsInterShow() { SendToBoth(Type::EVENT, ActionIsInterShow); }
void MonitoringActions::IsRewardShow() { SendToBoth(Type::EVENT, ActionIsRewardShow); }
void MonitoringActions::EventShopPurchase() { SendToBoth(Type::EVENT, ActionBuyCoinsSuccess); }
void MonitoringActions::EventShopPurchaseFailure() { SendToBoth(Type::EVENT, ActionShopPurchaseFailure); }
void MonitoringActions::EventBonusWord(int level, const std::string& word, int jarCount) {
    const AnalyticsEvent::ParameterList parameters{{"level", std::to_string(level)}, {"word", word}, {"jarCount", std::to_string(jarCount)}};
    Send(AnalyticsEvent(Type::EVENT, ActionBonusWord, parameters, true));
}
void MonitoringActions::EventBonusJarPaid(int level, int gold) {
    Send(AnalyticsEvent(Type::EVENT, ActionBonusJarPaid,
                        AnalyticsEvent::ParameterList{{"level", std::to_string(level)}, {"gold", std::to_string(gold)}}, true));
}

void MonitoringActions::SendToBoth(Type type, const std::string& name) { Send(AnalyticsEvent(type, name, true)); }

// The one point where reports reach the manager. The event is usually a temporary that ends with
// this call, so whatever needs it later must hold a copy.
void MonitoringActions::Send(const AnalyticsEvent& event) { AnalyticsManager::GetInstance().fireEvent(event); }
