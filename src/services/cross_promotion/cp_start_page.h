#pragma once

#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "services/cross_promotion/cp_manager.h"

class Button;

/// Our other apps on the title: a row of tiles, a button for the one we recommend and a button to the detail page.
/// It shows nothing until the configuration has come, and then fills itself once and opens the detail page.
class CPStartPage : public Component {
public:
    Ref<Button> btnHot, btnFeatured;
    Template itemTpl;
    Ref<Object> itemContainer;
    CPManager::IconItem* hotIconItem = nullptr;
    CPManager::IconItem* featureIconItem = nullptr;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Fill();
    /// Puts the icon on the button and shows it, once it is here; a button whose icon never comes stays hidden.
    void ShowWithIcon(Ref<Button> button, CPManager::IconItem& item);
};
