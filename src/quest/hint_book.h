#pragma once

#include "core/interface/game_ui.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween_slot.h"

class Button;
class HintBook;
class UiImage;

/// The larger clue picture that a page opens.
class LToolsClue_Panel : public Component {
public:
    /// One for each page, in the same order.
    std::vector<Sprite> cluePictures;
    Ref<UiImage> rImg;
    Ref<Button> close_Btn;
    Ref<Object> hintPanel;

    void Describe(Fields& fields) override;
    /// `bookClose` is the book's own close button: while the clue is up it hides, so that a child sees one way out.
    void Init(Ref<Button> bookClose);
    void ShowHint(int index);
    void HideHint();

private:
    TweenSlot scale_;
    Ref<Button> bookClose_;
};

/// The page of the book: its picture, and a button that opens the clue.
class LToolsHint_Book_Page : public Component {
public:
    Ref<Button> clueBtn;
    Ref<UiImage> lImg;
    int imgIndex = 0;

    void Describe(Fields& fields) override;
    void Init(Ref<HintBook> book);
    void UpdatePage(int index);

private:
    Ref<HintBook> book_;
};

/// The book, with its page and the button that turns to the next.
class LToolsHint_Book : public Component {
public:
    Ref<LToolsHint_Book_Page> pages;
    Ref<Button> nextBtn;

    void Describe(Fields& fields) override;
    void Init(Ref<HintBook> book);
    void ChangePage(int addCount);

private:
    Ref<HintBook> book_;
};

/// A small picture book of the quest: for each tool, where it lies, and a clue to where it goes.
class HintBook : public UIBase {
public:
    Ref<Button> close_Btn;
    Ref<UiImage> bg_Img;
    /// The pictures of the pages, one for each tool in the tools' order.
    std::vector<Sprite> pageInfos;
    Ref<LToolsHint_Book> lToolsHint_Book;
    Ref<LToolsClue_Panel> lToolsHint_Panel;
    std::vector<Ref<LToolsHint_Book_Page>> pages;
    int leftPageIndex = 0;
    int openPanelTimes = 0;

    /// The one in the scene, or else a new one.
    static Ref<HintBook> Instance();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;
    void Init() override;
    /// Every fourth request is let go by.
    void Show(const PanelArgs& args) override;
    void Hide() override;

    void OpenPanel();
    /// Opens at the page of the first tool that is not used yet.
    void OpenAtNextTool();

private:
    TweenSlot bookScale_, bgFade_;
};

/// The hint button at the top right: it opens the book. The tool bar shows and hides it with its own tab.
class LToHintBookBtn : public Component {
public:
    void Start() override;
};
