#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "sdk/config/sdk_config_data.h"

// What the binding asks of the manager of each kind of outside service.

namespace sdk {

enum class AdsEventType : std::uint8_t {
    OnAdsInit,
    OnAdsLoaded,
    OnAdsPlay,
    OnAdsHide,
    OnAdsClose,
    OnAdsComplete,
    OnAdsRewarded,
    OnAdsDestroy,
    OnRealName,
    OnAntiAddiction
};

/// One type of advert of one network. An operation that a type has no use for does nothing.
class IAdsManager : public Component {
public:
    using Answer = Callback<bool>;
    /// Whether it went well, and else why not.
    using Started = Callback<bool, const std::string&>;
    using Listener = Callback<AdsEventType, bool>;

    virtual AdsType adsType() const = 0;
    virtual void Initial(Started back) = 0;
    // The interface takes callbacks by value, since the managers keep them.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    virtual void Load(Answer /*back*/) {}
    virtual void Play(Answer /*back*/, const std::string& /*args*/) {}
    virtual void Hide(Answer /*back*/) {}
    virtual void Close(Answer /*back*/) {}
    /// Of the advert, not of this component.
    virtual void Destroy(Answer /*back*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual bool Avaliable() const { return true; }

    void AddListener(Listener listener) { onAdsEvent.Add(std::move(listener)); }
    void RemoveListener(const Object* owner) { onAdsEvent.Remove(owner); }

    Signal<AdsEventType, bool> onAdsEvent;
};

/// A manager that is started with its entry of the configuration.
class IUnitManager : public Component {
public:
    virtual void Initial(const SDKUnitInfo& info) = 0;

    SDKUnitInfo sdkInfo;
};

using EventValues = std::map<std::string, Value>;

class IAnalysticManager : public IUnitManager {
public:
    virtual void Payment(double cash, double currency, int channel) = 0;
    virtual void Payment(double cash, const std::string& productID, int amount, double price, int channel) = 0;
    virtual void BuyItem(const std::string& itemName, int number, double price) = 0;
    virtual void UseItem(const std::string& itemName, int number, double price) = 0;
    virtual void BonusCount(int currency, int source) = 0;
    virtual void PlayerLevel(int level) = 0;
    virtual void StartLevel(const std::string& levelName) = 0;
    virtual void FinishLevel(const std::string& levelName) = 0;
    virtual void FailLevel(const std::string& levelName) = 0;
    virtual void OpenPage(const std::string& pageName) = 0;
    virtual void EventCount(const std::string& eventID) = 0;
    virtual void EventCount(const std::string& eventID, const std::string& label) = 0;
    virtual void EventCount(const std::string& eventID, const EventValues& eventValues) = 0;
};

class IFeedbackManager : public IUnitManager {
public:
    virtual void ShowFeedback() = 0;
    virtual void CloseFeedback() = 0;
    virtual void getUnreadCount(Callback<int> back) = 0;
};

class IGameCenterManager : public IUnitManager {
public:
    virtual void ShowLeaderBoard() = 0;
    virtual void SubmitScores(const std::string& LeaderBoardID, std::int64_t scores) = 0;
};

enum class MonmEventType : std::uint8_t { OnLogin, OnRealName, OnAntiAddiction, OnMonmentMsg };

/// A store's community features: login, real-name check and feed.
class IMonmentManager : public Component {
public:
    using Listener = Callback<MonmEventType, int, const std::string&>;

    virtual void Initial(Callback<int, const std::string&> back) = 0;
    virtual void ShowRealName() = 0;
    virtual void ShowMonment() = 0;
    virtual void CloseMonment() = 0;
    virtual void FetchNotification() = 0;
    virtual void ShowLogin() = 0;

    void AddListener(Listener listener) { onMonmEvent.Add(std::move(listener)); }
    void RemoveListener(const Object* owner) { onMonmEvent.Remove(owner); }

    Signal<MonmEventType, int, const std::string&> onMonmEvent;
};

}  // namespace sdk
