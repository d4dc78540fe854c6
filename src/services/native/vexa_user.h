#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

/// The device's user centre: account page, privacy policy, user agreement, parental check, first-run settings, and
/// the device's own analytics.
class IVexaUserClient {
public:
    using Value = std::variant<std::string, int, float, double, bool>;

    virtual ~IVexaUserClient() = default;
    virtual void ShowUC() = 0;
    virtual void ShowPrivacy() = 0;
    virtual void ShowProtocol() = 0;
    /// `callback` runs on the main thread once a grown-up has passed the device's check.
    virtual void ShowParentVerify(std::function<void()> callback) = 0;
    /// `callback` runs before this returns.
    virtual void ShowPrivacyAtFirst(const std::function<void()>& callback) = 0;
    virtual bool IsLogined() = 0;
    virtual void ShowFirstParentSetting() = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::string& propertyName, const Value& value) = 0;
};

/// Brings a callback that the device delivers on its own thread onto the main thread, in the next frame. It holds
/// one: a second hand-over before then replaces the first.
class VexaUserDelegate : public Component {
public:
    void Hand(std::function<void()> callback);
    void Update() override;

private:
    std::mutex mutex_;
    std::function<void()> callback_;
    bool needAction_ = false;
};

/// A desktop has no user centre: the client notes what it was asked, and opens nothing.
class VexaUserClient : public IVexaUserClient {
public:
    VexaUserClient();

    void ShowUC() override { asked.emplace_back("showUC"); }
    void ShowPrivacy() override { asked.emplace_back("showPrivacy"); }
    void ShowProtocol() override { asked.emplace_back("showProtocol"); }
    void ShowParentVerify(std::function<void()> callback) override;
    void ShowPrivacyAtFirst(const std::function<void()>& callback) override { callback(); }
    bool IsLogined() override;
    void ShowFirstParentSetting() override { asked.emplace_back("showFirstSetting"); }
    void LogEvent(const std::string& eventName) override;
    void LogEvent(const std::string& eventName, const std::string& propertyName, const Value& value) override;

    /// What the device would say, from any thread, once its parental check has been passed.
    void OnParentVerified();

    /// The calls that a device would have had, by their names there.
    std::vector<std::string> asked;

private:
    Ref<VexaUserDelegate> delegateObj_;
    std::function<void()> parentVerifyRequestCallback_;
};

/// The game's one way to the user centre.
struct VexaUser {
    /// Connects once per run; later calls do nothing.
    static void DoInit();
    /// Empty before `DoInit`.
    static VexaUserClient* Client();

    static void ShowUC();
    static void ShowPrivacy();
    static void ShowProtocol();
    static void ShowParentVerify(std::function<void()> callback);
    static void ShowPrivacyAtFirst(const std::function<void()>& callback);
    static bool IsLogined();
    static void ShowFirstParentSetting();
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& propertyName,
                         const IVexaUserClient::Value& value);
};

/// Opens the user centre when its interface button is tapped.
class VexaUCBtn : public Component {
public:
    void Start() override;
};
