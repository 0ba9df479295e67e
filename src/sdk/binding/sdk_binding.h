#pragma once

#include <string_view>

#include "sdk/binding/managers.h"
#include "sdk/binding/singleton.h"

namespace engine {
class Bitmap;
}

namespace sdk {

/// The layer's entry point. It reads the channel's configuration, asks for the player's consent until that is given,
/// and only then creates the managers; from there on it is the way to them. A second one removes itself.
class SDKBinding final : public Singleton<SDKBinding> {
public:
    static void Describe(Schema<SDKBinding>& schema);

    /// Creates the managers that are selected and don't exist yet.
    void Initial() { InitSDKByConfig(); }

    /// Puts a `T` on a new node named "ZandorSdk.<class>", the name that plug-ins address it by.
    template <class T>
    static void AddScriptsToScene(bool dontDestroy) {
        Node& node = World::Current().Scene().AddChild("ZandorSdk." + PlainName(typeid(T)));
        node.Add<T>();
        if (dontDestroy) World::Current().KeepAcrossScenes(node);
    }

    // Adverts. With no manager of the type nothing is shown or answered, though the result is true all the same.
    Ref<IAdsManager> GetAdsWithType(AdsType type) const;
    void AdsAddListener(AdsType type, IAdsManager::Listener callback) const;
    void AdsRemoveListener(AdsType type, const Object* owner) const;
    bool PlayVideo(IAdsManager::Answer callback, const std::string& args) const;
    bool PlayFull(IAdsManager::Answer callback, const std::string& args) const;
    bool PlayInter(IAdsManager::Answer callback, const std::string& args) const;
    bool ShowBanner() const;
    void HideBanner() const;

    // These are false when there is no manager to do them.
    bool Analystic_EventCount(const std::string& eventID) const;
    bool Analystic_EventCount(const std::string& eventID, const std::string& label) const;
    bool Analystic_EventCount(const std::string& eventID, const EventValues& eventValues) const;
    bool Analystic_PlayerLevel(int level) const;
    bool ShowLeaderBoard() const;
    bool SubmitScores(const std::string& LeaderBoardID, std::int64_t scores) const;
    bool ShowFeedback() const;
    bool GetUnreadCount(Callback<int> callback) const;

    void ShowRealName() const;
    void ShowMonment() const;
    void CloseMonment() const;
    void FetchNotification() const;
    void ShowLogin() const;
    void MonmAddListener(IMonmentManager::Listener callback) const;
    void MonmRemoveListener(const Object* owner) const;

    static bool ReviewInApp();
    static bool isNotchScreen();
    /// `image` may be null.
    static bool Share(Callback<bool> callback, const std::string& text, const std::string& link, const Bitmap* image);

    /// Forgets the player's consent, so that the next launch asks for it again before creating any manager.
    static void WithdrawConsent();

    /// Whether today is the day of the first such call, which is also reported.
    bool checkNewUser() const;

    /// Whether the privacy dialog is shown at all.
    bool ShowPolicy = false;

private:
    void Check(ContentCheck& check) const override;
    void OnCreate() override;

    void OnPolicyAnswer(bool accepted);
    void InitSDKByConfig();
    void CreateAdsManagers(const SDKUnitState& entry);
    void StartAdsManagers(const SDKUnitState& entry) const;
    /// The manager of the type, without a word when there is none.
    Ref<IAdsManager> FindAds(AdsType type) const;
    bool Play(AdsType type, IAdsManager::Answer callback, const std::string& args, std::string_view missing) const;

    std::map<AdsType, Ref<IAdsManager>> AdsManagers;
    std::map<std::string, Ref<IAnalysticManager>> analysticSDKDic;
    Ref<IGameCenterManager> gameCenterManager;
    Ref<IFeedbackManager> feedbackManager;
    Ref<IMonmentManager> monmentManager;
};

}  // namespace sdk
