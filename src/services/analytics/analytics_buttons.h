#pragma once

#include "interaction/tap_target.h"

/// A tap target that sends one analytics event.
class MyFlurryBtn : public MyCollButton {
public:
    std::string firebaseName;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// An interface button that overwrites the gap between adverts, to try it out.
class Firebase_Demo : public Component {
public:
    std::string fireBaseName;

    void Describe(Fields& fields) override;
    void Start() override;
};
