#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/tween/tween_slot.h"
#include "services/cross_promotion/cp_manager.h"

class Button;
class RectTransform;

/// The page of all our apps: a panel that slides up with the newest app, the one we recommend and a list to scroll.
class CPDetail : public Component {
public:
    Ref<Button> btnClose, newGameItem, featuredGameItem;
    Template itemTpl;
    Ref<Object> listContainer;
    Ref<RectTransform> content;
    CPManager::IconItem* newIconItem = nullptr;
    CPManager::IconItem* featureIconItem = nullptr;

    /// Slides the panel up from below; it can be closed once it has arrived.
    void Show();
    /// The shares of the screen's height that the panel spans, for a screen `ratio` wide to its height.
    static Rect Band(float ratio);

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void OnEnable() override;
    void Start() override;

private:
    /// Puts the icon on the first child of `button` once it is here.
    void ShowIcon(Ref<Button> button, CPManager::IconItem& item);
    void FitList(int tiles);

    TweenSlot entrance;
};
