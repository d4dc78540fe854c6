#pragma once

#include <string>
#include <vector>

#include "engine/input/pointer_handler.h"
#include "engine/math/color.h"
#include "interaction/tap_target.h"

class ScrollColorView;

/// A named paint of the tooth designer.
struct MyColors {
    std::string name;
    Color color;

    void Describe(Fields& fields);
};

/// A named pattern: one picture for each tooth shape, in the order of the shapes.
struct MyTex {
    std::string name;
    std::vector<Sprite> texs;

    void Describe(Fields& fields);
};

/// A paint or pattern swatch on the tooth designer's carousel. A swipe that starts on it moves the carousel; a finger
/// lifted over it picks it.
class DiySelectColorBtn : public Component, public PointerHandler {
public:
    /// The carousel that it rides on: its parent's. That carousel's collider is the window in which swatches show.
    Ref<ScrollColorView> scrollColorView;
    Event<> selectFunc;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
    void OnMouseCancel() override;
};

/// The tooth designer: a board of eight teeth. Pick a tooth, give it a shape, a paint or a pattern, and confirm; a copy
/// of the whole set then drops into the room as a mouth piece that anyone can wear.
class DiyToothCtrl : public Component {
public:
    static constexpr int kSlots = 8;
    /// Slots 0 to 3 are the upper row, whose teeth hang down.
    static constexpr int kUpperSlots = 4;

    /// Sparkles while a tooth is being edited.
    Ref<Object> ShanGuang;
    /// Holds `ToothParent` and bears a mouth piece and a collider, both off on the board.
    Ref<Object> DiyToothTarget;
    Ref<MyCollButton> ConfirmBtn;
    /// Its first eight children are the slots; the teeth are further children.
    Ref<Object> ToothParent;
    /// The shapes, each a tooth with a child "light" (the selection mark) and a hidden child "tex" (the pattern).
    std::vector<Template> ToothPfb;
    /// Each with a child "light", shown while it is the current shape.
    std::vector<Ref<MyCollButton>> FourTooth;
    /// Each swatch's object name says what it does.
    std::vector<Ref<DiySelectColorBtn>> SelectColorBtns;
    std::vector<MyColors> Colors;
    std::vector<MyTex> AllTextures;

    std::vector<Ref<Object>> CurToothList;
    int CurSelectIndex = -1;
    int CurToothShapeIndex = 0;
    /// The selection mark of the selected tooth.
    Ref<Object> LastSelectTooh;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override { InitTooth(); }

    void InitTooth();
    void ToothSelect(int index);
    void ClickFourTooth(int index);
    void SelectColor(const std::string& name);
    void SetColor(Color color);
    void SetTex(int texIndex);

private:
    Ref<Object> MakeTooth(int shape, int slot);
    static Vec3 RestScale(int slot);
    /// The tooth shape that a tooth's picture shows, or -1.
    static int ShapeOf(Ref<Object> tooth);
    void Pop(Ref<Object> tooth);
    void Confirm();
};
