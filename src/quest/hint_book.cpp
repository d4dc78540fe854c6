/*
 * Runs a picture book of hints, in which the page shown can open a larger clue picture on a panel
 * of its own. HintBook owns the page pictures and leftPageIndex, which ChangePage and
 * OpenAtNextTool both write and then hand to UpdatePage. The page keeps a copy of that number and
 * passes it to the clue panel, so the two lists of pictures have to be in step. HintBook::Init
 * wires the parts together and has to run before a page is updated, so both ways of opening see to
 * it first.
 */
#include "quest/hint_book.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/interface.h"
#include "core/sound/sounds/shared_tools.h"
#include "engine/content/require_fields.h"
#include "engine/tween/colours.h"
#include "engine/tween/grow_and_shrink.h"
#include "engine/ui/ui.h"
#include "quest/magic_tools.h"
#include "services/analytics/my_flurry.h"

REGISTER(LToolsClue_Panel);
REGISTER(LToolsHint_Book_Page);
REGISTER(LToolsHint_Book);
REGISTER(HintBook);
REGISTER(LToHintBookBtn);

namespace {

constexpr float kBookStartScale = 0.5f, kBookGrowSeconds = 0.3f, kBackdropSeconds = 0.2f;
constexpr float kClueGrowSeconds = 0.3f, kClueShrinkSeconds = 0.2f;
/// Every this many requests to open, one is let go by.
constexpr int kRequestCycle = 4;

}  // namespace

void LToolsClue_Panel::Describe(Fields& fields) {
    FIELDS(cluePictures, rImg, close_Btn, hintPanel);
}

void LToolsClue_Panel::Init(Ref<Button> bookClose) {
    bookClose_ = bookClose;
    if (const auto backdrop = Child("bg")) {
        if (const auto button = backdrop->Get<Button>()) button->onClick.Add(this, &LToolsClue_Panel::HideHint);
    }
    close_Btn->onClick.Add(this, &LToolsClue_Panel::HideHint);
}

void LToolsClue_Panel::ShowHint(int index) {
    PlaySound(Sound::openConfirm);
    object->SetActive(true);
    bookClose_->object->SetActive(false);
    if (index >= 0 && index < Count(cluePictures)) rImg->sprite = cluePictures[index];
    rImg->SetNativeSize();
    hintPanel->SetLocalScale(0);
    scale_.Replace(GrowIn(hintPanel, kClueGrowSeconds).Ease(OutBack));
}

void LToolsClue_Panel::HideHint() {
    PlaySound(Sound::returnLastStep);
    // The panel and the book's close button change places once the shrinking ends, since hiding
    // the object sooner would take the animation out of sight.
    scale_.Replace(ShrinkAway(hintPanel, kClueShrinkSeconds)).OnComplete(this, [this] {
        object->SetActive(false);
        bookClose_->object->SetActive(true);
    });
}

void LToolsHint_Book_Page::Describe(Fields& fields) {
    FIELDS(clueBtn, lImg, imgIndex);
}

void LToolsHint_Book_Page::Init(Ref<HintBook> book) {
    book_ = book;
    clueBtn->onClick.Add(this, [this] { book_->lToolsHint_Panel->ShowHint(imgIndex); });
}

void LToolsHint_Book_Page::UpdatePage(int index) {
    imgIndex = index;
    if (index < 0 || index >= Count(book_->pageInfos)) return;
    lImg->sprite = book_->pageInfos[index];
    lImg->SetNativeSize();
}

void LToolsHint_Book::Describe(Fields& fields) {
    FIELDS(pages, nextBtn);
}

void LToolsHint_Book::Init(Ref<HintBook> book) {
    book_ = book;
    pages->Init(book);
    nextBtn->onClick.Add(this, [this] {
        PlaySound(Sound::click2);
        ChangePage(1);
    });
}

void LToolsHint_Book::ChangePage(int addCount) {
    // A reference, so the step is written straight into the book. Past the last page it wraps:
    // with 7 pages, index 6 plus 1 gives 7, which becomes 0.
    int& index = book_->leftPageIndex;
    index += addCount;
    if (index >= Count(book_->pageInfos)) index = 0;
    pages->UpdatePage(index);
}

Ref<HintBook> HintBook::Instance() {
    if (const Ref<Object> found = Scene::Find("LToolsHint"); found && found->Get<HintBook>())
        return found->Get<HintBook>();
    return Object::Create("LToolsHint")->Add<HintBook>();
}

void HintBook::Describe(Fields& fields) {
    FIELDS(close_Btn, bg_Img, pageInfos, lToolsHint_Book, lToolsHint_Panel);
}

void HintBook::Check(Problems& problems) const {
    REQUIRE_FIELDS(close_Btn, bg_Img, pageInfos, lToolsHint_Book, lToolsHint_Panel);
}

void HintBook::Start() {
    pages = GetAllInChildren<LToolsHint_Book_Page>(Hidden::Include);
    // Hide itself is silent: the sound hangs on the button, so hiding the book from code does not
    // play it.
    close_Btn->onClick.Add(this, [] { PlaySound(Sound::returnLastStep); });
    close_Btn->onClick.Add(this, &HintBook::Hide);
}

void HintBook::Init() {
    isInit = true;
    lToolsHint_Book->Init(this);
    lToolsHint_Panel->Init(close_Btn);
}

void HintBook::Show(const PanelArgs&) {
    // Requests one to three raise the count and open the book; the fourth brings it to 4, resets
    // it and opens nothing. OpenAtNextTool goes straight to OpenPanel and is not counted.
    if (++openPanelTimes == kRequestCycle) {
        openPanelTimes = 0;
        return;
    }
    OpenPanel();
}

void HintBook::OpenPanel() {
    if (!isInit) Init();
    PlaySound(Sound::openConfirm);
    object->SetActive(true);
    // The clue may still be up from before, as Hide leaves its panel alone; the close button then
    // stays hidden until HideHint brings it back.
    close_Btn->object->SetActive(!lToolsHint_Panel->object->IsActive());
    lToolsHint_Book->object->SetLocalScale(kBookStartScale);
    bookScale_.Replace(GrowIn(lToolsHint_Book->object, kBookGrowSeconds).Ease(OutBack));
    bg_Img->color = Color::White().WithAlpha(0);
    bgFade_.Replace(Fade(bg_Img, 1, kBackdropSeconds));
}

void HintBook::OpenAtNextTool() {
    if (!isInit) Init();
    // The pages follow the tools, the first page being the first tool's.
    const std::vector<LToolsEnum> tools = EnumValues<LToolsEnum>();
    const auto next = std::ranges::find_if(
        tools, [](LToolsEnum tool) { return tool != LToolsEnum::none && ToolState(tool) != LToolStatesEnum::WasUsed; });
    // The tool orange gives page 0, and a tool whose value is one higher gives page 1. With no
    // unused tool left, the book opens at page 0.
    leftPageIndex = next == tools.end() ? 0 : int(*next) - int(LToolsEnum::orange);
    lToolsHint_Book->pages->UpdatePage(leftPageIndex);
    OpenPanel();
}

void HintBook::Hide() {
    close_Btn->object->SetActive(false);
    // OpenPanel sets the scale and the alpha afresh, so both tweens can be cut short here at
    // whatever point they have reached.
    bookScale_.Kill();
    bgFade_.Kill();
    object->SetActive(false);
}

void LToHintBookBtn::Start() {
    Get<Button>()->onClick.Add(this, [] {
        MyFlurry::LogEvent("右上角解密提示按钮点击");
        HintBook::Instance()->OpenAtNextTool();
    });
}
