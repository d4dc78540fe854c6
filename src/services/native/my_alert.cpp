/*
 * Turns a list of strings into a device alert and translates the tapped button's index into one of
 * three codes.
 */
#include "services/native/my_alert.h"

#include "engine/engine.h"
#include "services/services.h"

REGISTER(MyAlert, .role = Role::AddedAtRunTime);

Event<int>& MyAlert::CallBack() {
    struct Handlers : Event<int> {};
    return PerRun<Handlers>();
}

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings) {
    if (strings.size() < 3) return LogError("AlertView requires at least 3 strings");
    const bool alone = strings.size() == 3;
    const auto onButtonTapped = [alertHandler = CallBack(), alone](int index) {
        // With three strings the code is -3 whatever the index; with four, index 0 gives -1 and
        // index 1 gives -2.
        const int code = alone ? kOnlyButton : index == 0 ? kFirstButton : kSecondButton;
        LogDebug("Button tapped: {}", code);
        alertHandler(code);
    };
    Services::Dialogs().ShowAlert({strings[0], strings[1], {strings.begin() + 2, strings.end()}, onButtonTapped});
}
