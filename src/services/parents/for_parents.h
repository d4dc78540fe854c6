#pragma once

#include <string>

#include "engine/graphics/sprite.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

class Button;

/// A grown-ups' page over the title, such as the parents' page or the privacy policy; its home button hides it.
class ForParents : public Component {
public:
    Ref<Button> btnHome;

    void Show();

    void Describe(Fields& fields) override;
    void Start() override;
};

/// The parents' page of the other family of games.
class LumoForParents : public ForParents {};

/// Opens its address when tapped, and hides itself when it has none: a `host` names a host of the build's settings
/// ("privacy", "store", "app_info", "cross_promo" or "vote") that comes before `link`.
class LinkButton : public Component {
public:
    std::string link, host;

    /// Empty when the build gives it nowhere to go.
    std::string Address() const;

    void Describe(Fields& fields) override;
    void Start() override;
};

/// A page with a row of links at its foot. When the build gives none of them anywhere to go, the row folds away
/// and the page's words move by `fold` into its room, so that no empty band is left under them.
class LinksRowFold : public Component {
public:
    Ref<Object> links, words;
    Vec2 fold;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
};

/// Shown only where the system speaks Chinese.
class ZhOnly : public Component {
public:
    void Awake() override;
};

/// Puts the English version of its picture in place.
class ExLocale : public Component {
public:
    Sprite enSp;

    void Describe(Fields& fields) override;
    void Awake() override;
};
