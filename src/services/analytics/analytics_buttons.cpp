/*
 * Two buttons that pass a name from their own fields to MyFlurry, one as an event and the other to
 * firebaseDemo.
 */
#include "services/analytics/analytics_buttons.h"

#include "engine/ui/button.h"
#include "services/analytics/my_flurry.h"

REGISTER(MyFlurryBtn, .role = Role::AuthoringAid);
REGISTER(Firebase_Demo, .role = Role::AuthoringAid);

void MyFlurryBtn::Describe(Fields& fields) {
    MyCollButton::Describe(fields);
    FIELDS(firebaseName);
}

void MyFlurryBtn::Start() {
    // The base class's Start must still run, because this override replaces it. The name is read
    // at each tap, so later changes to firebaseName count.
    MyCollButton::Start();
    OnMouseClick.Add(this, [this] {
        LogDebug("点击");
        MyFlurry::LogEvent(firebaseName);
    });
}

void Firebase_Demo::Describe(Fields& fields) {
    FIELDS(fireBaseName);
}

void Firebase_Demo::Start() {
    Get<Button>()->onClick.Add(this, [this] { MyFlurry::Instance()->firebaseDemo(fireBaseName); });
}
