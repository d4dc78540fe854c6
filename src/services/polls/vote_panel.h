#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

class Button;
class LayoutGroup;
class UiImage;

namespace LumoWorldVote {

/// One answer of the poll: a copy of the panel's template, wearing the answer's picture, that answers when tapped.
class VoteItem {
public:
    /// `view` is the copy, with a button and an image; `number` counts from 1.
    VoteItem(Ref<Object> view, int number);

private:
    Ref<Object> view;
};

/// The poll's panel: the question and a grid of picture answers, then a thank-you once it is answered.
class VotePanel : public Component {
public:
    Ref<Object> content;
    Ref<Button> btnClose;
    Ref<Object> voteContent, resultObj;
    Ref<UiImage> titleImg, resultImg;
    /// The Chinese question and result pictures; the images' own are the others.
    Sprite titleZh, resultZh;
    Ref<LayoutGroup> gridObj;
    /// The room the grid has on the panel: a poll with more or larger answers is shrunk to fit it.
    Vec2 gridBox{1200, 600};
    /// One answer, hidden: an object with an image "Picture" and a button.
    Ref<Object> optionTpl;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();
    void BuildOptions();
    void ShowResult();

    std::vector<std::unique_ptr<VoteItem>> items;
};

}  // namespace LumoWorldVote
