#pragma once

#include <optional>
#include <string>

#include "engine/scene/signal.h"
#include "sdk/binding/debug_of_zd.h"
#include "sdk/binding/singleton.h"

namespace sdk {

/// Asks for the player's consent, and receives the platform's answers by method name. Tracking, sharing, rating and
/// notches don't exist on this platform, so those hooks only keep their callbacks.
class SDKUtility final : public Singleton<SDKUtility> {
public:
    /// Whether the player accepted, and a sentence that says so.
    using PolicyListener = Callback<bool, const std::string&>;

    static void Describe(Schema<SDKUtility>& schema);

    /// Opens the privacy dialog. A given listener replaces all earlier ones, and stays after the answer.
    void ShowPolicy(PolicyListener listener);
    void AddPolicyListener(PolicyListener listener) { _policyListener.Add(std::move(listener)); }
    void RemovePolicyListener(const Object* owner) { _policyListener.Remove(owner); }
    void AgreePolicy() const;
    void DisagreePolicy() const;

    static int GetAppTrackingAuthorizationStatus() { return -1; }
    static void RequestTrackingAuthorizationWithCompletionHandler(Callback<int> getResult);
    void GetAuthorizationStatus(int status) const { getAuthorizationStatusAction(status); }
    static bool isNotchScreen() { return false; }
    void Share(Callback<bool> callback, const std::string& text, const std::string& url, const std::string& imageData);
    void OnShareResult(const std::string& status) const { _shareListener(status == "1"); }
    static void RateInApp() {}

    /// The value of an enumeration that has this name.
    template <class T>
    static std::optional<T> GetType(const std::string& name) {
        const auto names = NamesOf(T{});
        const auto found = std::ranges::find(names, name);
        if (!name.empty() && found != names.end()) return static_cast<T>(found - names.begin());
        DebugOfZD::LogError("enum不存在类型:" + name);
        return std::nullopt;
    }

private:
    Signal<bool, const std::string&> _policyListener;
    Callback<bool> _shareListener;
    Callback<int> getAuthorizationStatusAction;
};

}  // namespace sdk
