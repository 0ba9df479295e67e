/*
 * Turns game events into named reports with text details and hands them to the shared
 * AnalyticsService. Initial has to come first, since it calls the service's Begin with the app key
 * and the channel. After that the reports don't depend on one another, except for pages: OpenPage
 * remembers the open page in curActivePage, so that a page's end is reported before the next one
 * begins.
 */
#include "sdk/analytics/quorra_sdk_manager.h"

#include <fmt/format.h>

#include "sdk/analytics/analytics_service.h"
#include "sdk/config/service_settings.h"

namespace sdk {
namespace {

using fmt::to_string;

constexpr const char* kChannel = "taptap";

void Report(std::string_view kind, const AnalyticsService::Details& details) {
    // The service's instance has to be set by the time of the first report.
    AnalyticsService::instance->Report(kind, details);
}

}  // namespace

void QuorraSDKManager::Initial(const SDKUnitInfo& info) {
    sdkInfo = info;
    AnalyticsService::instance->Begin(ServiceSettings::Current().analyticsAppKey, kChannel);
}

void QuorraSDKManager::Payment(double cash, double currency, int channel) {
    // fmt writes the shortest digits that read back as the same double, so 0.1 goes out as "0.1"
    // with no trailing zeros.
    Report("payment", {{"cash", to_string(cash)}, {"channel", to_string(channel)}, {"currency", to_string(currency)}});
}

void QuorraSDKManager::Payment(double cash, const std::string& productID, int amount, double price, int channel) {
    // Same kind as the other payment; product, amount and price in place of currency tell the two
    // apart.
    Report("payment", {{"cash", to_string(cash)},
                       {"channel", to_string(channel)},
                       {"product", productID},
                       {"amount", to_string(amount)},
                       {"price", to_string(price)}});
}

void QuorraSDKManager::BuyItem(const std::string& itemName, int number, double price) {
    Report("buy", {{"item", itemName}, {"number", to_string(number)}, {"price", to_string(price)}});
}

void QuorraSDKManager::UseItem(const std::string& itemName, int number, double price) {
    Report("use", {{"item", itemName}, {"number", to_string(number)}, {"price", to_string(price)}});
}

void QuorraSDKManager::BonusCount(int currency, int source) {
    Report("bonus", {{"currency", to_string(currency)}, {"source", to_string(source)}});
}

void QuorraSDKManager::PlayerLevel(int level) {
    Report("user-level", {{"level", to_string(level)}});
}

void QuorraSDKManager::StartLevel(const std::string& levelName) {
    Report("level-start", {{"level", levelName}});
}

void QuorraSDKManager::FinishLevel(const std::string& levelName) {
    Report("level-finish", {{"level", levelName}});
}

void QuorraSDKManager::FailLevel(const std::string& levelName) {
    Report("level-fail", {{"level", levelName}});
}

void QuorraSDKManager::OpenPage(const std::string& pageName) {
    if (pageName == curActivePage) return;
    LogInfo("结束：" + curActivePage + "  开始:" + pageName);
    // Before the first page the name is empty and nothing has to end. Opening A and then B reports
    // begin A, end A, begin B.
    if (!curActivePage.empty()) PageEnd(curActivePage);
    curActivePage = pageName;
    PageBegin(pageName);
}

// Static like PageEnd, so a direct call reports the page but leaves curActivePage as it was.
void QuorraSDKManager::PageBegin(const std::string& pageName) {
    Report("page-begin", {{"page", pageName}});
}

void QuorraSDKManager::PageEnd(const std::string& pageName) {
    Report("page-end", {{"page", pageName}});
}

void QuorraSDKManager::EventCount(const std::string& eventID) {
    Report("event", {{"id", eventID}});
}

void QuorraSDKManager::EventCount(const std::string& eventID, const std::string& label) {
    Report("event", {{"id", eventID}, {"label", label}});
}

void QuorraSDKManager::EventCount(const std::string& eventID, const EventValues& eventValues) {
    AnalyticsService::Details details{{"id", eventID}};
    // The values follow the id; with none, the report is the same as that of the plain EventCount.
    for (const auto& [name, value] : eventValues) details.emplace_back(name, value.AsText());
    Report("event", details);
}

}  // namespace sdk
