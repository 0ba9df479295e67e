#pragma once

#include "sdk/binding/managers.h"

namespace sdk {

/// Passes analytics on to the host's service, and keeps track of the open page.
class QuorraSDKManager final : public IAnalysticManager {
public:
    void Initial(const SDKUnitInfo& info) override;
    void Payment(double cash, double currency, int channel) override;
    void Payment(double cash, const std::string& productID, int amount, double price, int channel) override;
    void BuyItem(const std::string& itemName, int number, double price) override;
    void UseItem(const std::string& itemName, int number, double price) override;
    void BonusCount(int currency, int source) override;
    void PlayerLevel(int level) override;
    void StartLevel(const std::string& levelName) override;
    void FinishLevel(const std::string& levelName) override;
    void FailLevel(const std::string& levelName) override;
    /// Ends the open page and begins this one, unless they are the same.
    void OpenPage(const std::string& pageName) override;
    void EventCount(const std::string& eventID) override;
    void EventCount(const std::string& eventID, const std::string& label) override;
    void EventCount(const std::string& eventID, const EventValues& eventValues) override;

    static void PageBegin(const std::string& pageName);
    static void PageEnd(const std::string& pageName);

private:
    std::string curActivePage;
};

}  // namespace sdk
