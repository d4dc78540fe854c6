#pragma once

#include "interaction/tap_target.h"

/// Shows its children one at a time, the next on each tap.
class ChangeVideo : public MyCollButton {
public:
    int index = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void ShowNext();
};

/// Fades in the next of several pictures on each tap.
class ClickChange : public MyCollButton {
public:
    std::vector<Ref<SpriteRenderer>> childTrans;
    /// The picture that the next tap shows.
    int childIndex = 1;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ChangeContent();
};

/// Shows the next of several objects on each tap.
class ClickChangeSpine : public MyCollButton {
public:
    std::vector<Ref<Object>> childTrans;
    /// The object that the next tap shows.
    int childIndex = 1;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ChangeContent();
};

/// Shows one of two looks, and each tap the other.
class TwoLooks : public MyCollButton {
public:
    void Start() override;

protected:
    /// Whether the second look shows.
    virtual bool& Second() = 0;
    virtual void Show(bool second) = 0;
};

/// A book that a tap opens and shuts.
class ClickChangeBook : public TwoLooks {
public:
    Ref<SpriteRenderer> CloseSpObj;
    Ref<Object> OpenSp;
    bool open = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

protected:
    bool& Second() override { return open; }
    void Show(bool second) override;
};

/// Swaps between two pictures on each tap.
class ClickChangeSprite : public TwoLooks {
public:
    Ref<SpriteRenderer> sp_1, sp_2;
    /// True while `sp_2` shows.
    bool isOne = false;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

protected:
    bool& Second() override { return isOne; }
    void Show(bool second) override;
};

/// A switch that shows and hides another object, at most once a second.
class ClickSwitchObj : public MyCollButton {
public:
    Ref<Object> Target;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Switch();
};

/// A screen that shows its next picture on each tap, and `eye_Obj` in place of an empty one.
class SwitchScreen : public MyCollButton {
public:
    std::vector<Sprite> screenSprs;
    Ref<SpriteRenderer> screen_SR;
    Ref<Object> eye_Obj;
    int nowIndex = 0;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void ChangeScreen();
};

/// A present that opens once, in a puff of smoke.
class ClickGiftbox : public MyCollButton {
public:
    bool isOpened = false;

    void Check(Problems& problems) const override;
    void Start() override;
    void GetGift();

private:
    Ref<Object> opened_Obj, closed_Obj;
};
