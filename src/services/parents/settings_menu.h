#pragma once

#include <string>
#include <string_view>

#include "engine/base/named_enum.h"
#include "engine/scene/component.h"

class Button;
class ParentVerify;

NAMED_ENUM(ExpandDirection, Up, Down, Left, Right);

/// The grown-ups' corner of the title: a gear that opens a column of buttons for contact, the privacy policy and,
/// where the law asks for them, the privacy options. Contact leads through the parental gate to the parents' page.
class SettingUI : public Component {
public:
    ExpandDirection expandDirection = ExpandDirection::Down;
    Ref<Button> btnSetting, btnContact, btnPrivacy, btnOption;
    Ref<Object> menuObj, contactView;

    void ChangeDirection(ExpandDirection direction);
    /// Where the privacy policy is read: our own page when the build names no privacy host.
    std::string PrivacyAddress() const;
    bool MenuShown() const;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Update() override;

protected:
    struct Twin {
        std::string_view parentsPage, gate, privacyPage, privacyPath;
        bool countsTaps;       ///< Whether its taps are raised on the promotion's analytics.
        bool logsProductName;  ///< Whether it writes the product name to the log as it starts.
    };
    virtual Twin Resources() const;

private:
    void LogEvent(std::string_view name) const;
    void ToggleMenu();
    /// Shortens the column by the room of the buttons that it does not show.
    void FitMenu();
    void ShowContact();
    void ShowPrivacy();
    /// Made from a template under this menu's parent the first time, then shown again.
    Ref<Object> Page(Ref<Object>& page, std::string_view path);

    Ref<Object> gate, privacyView;
    float menuReach_ = 0;  ///< How far below the gear's middle the column sets out, pointing down as it is made.
};

/// The same menu with the other family of games' pages.
class LumoSettingUI : public SettingUI {
protected:
    Twin Resources() const override;
};

/// `text` escaped for an address: a space becomes "%20", and whatever an address may not hold its UTF-8 bytes as
/// "%XX"; the characters with a meaning in an address stay.
std::string EscapeForUri(std::string_view text);
