/*
 * Runs the sum that stands before a grown-ups' page. Show keeps the callback and asks; NewQuestion
 * fills the buttons in shuffled order and opens the question for one tap; Answer either leaves
 * with true or shakes the box and asks anew; Leave hides the page and hands the result on. Every
 * tap on an answer passes through canCheck, which is true only while a question is open.
 */
#include "services/parents/parent_verify.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "engine/tween/wobbles.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"

REGISTER(ParentVerify);

namespace {

constexpr float kShakeAfterSeconds = 0.5f;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 20;
constexpr float kShakeVibrato = 8;
constexpr int kLargestWrongAnswer = 94;

}  // namespace

void ParentVerify::Describe(Fields& fields) {
    FIELDS(btnBack, qTxt, answerTxt, options, qContainer);
}

void ParentVerify::Check(Problems& problems) const {
    // The answers are distinct numbers from 0 to 94, which makes 95 at most; with more buttons the
    // loop in NewQuestion would never end.
    problems.Require(options && !options->ChildList().empty() && options->ChildList().size() <= 95,
                     "needs options with one to 95 answer buttons");
}

void ParentVerify::Start() {
    const auto buttons = options->ChildList();
    for (int j = 0; j < int(buttons.size()); ++j) {
        buttons[j]->Get<Button>()->onClick.Add(this, [this, j] { Answer(j); });
    }
    btnBack->onClick.Add(this, [this] { Leave(false); });
}

void ParentVerify::Show(CallBack<bool> checkedCallback) {
    onChecked = std::move(checkedCallback);
    object->SetActive(true);
    NewQuestion();
}

void ParentVerify::NewQuestion() {
    ++questions_;
    answerTxt->text.clear();
    canCheck = false;
    // The sum is drawn first and then split, which keeps both parts at 10 or more: a sum of 63
    // with b = 20 reads "20 + 43 = ".
    const int a = Random::Int(40, 80), b = Random::Int(10, a - 10);
    qTxt->text = fmt::format("{} + {} = ", b, a - b);

    const size_t count = options->ChildList().size();
    // The right answer goes in first and a repeated draw is dropped, so exactly one button shows
    // the sum.
    answers = {a};
    while (answers.size() < count) {
        const int wrong = Random::Int(0, kLargestWrongAnswer + 1);
        if (std::ranges::find(answers, wrong) == answers.end()) answers.push_back(wrong);
    }
    RandomSource shuffler(Random::Int(0, 1 << 30));
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(answers.size());
    // Shuffles by sorting on random keys; equal keys keep the order of drawing. Keys 200, 13 and
    // 90 for 63, 7 and 51 give 7, 51, 63.
    for (const int answer : answers) keyed.emplace_back(shuffler.Int(0, 256), answer);
    std::ranges::stable_sort(keyed, {}, &std::pair<int, int>::first);
    for (size_t i = 0; i < count; ++i) answers[i] = keyed[i].second;

    for (size_t i = 0; i < count; ++i) {
        options->ChildList()[i]->ChildList().front()->Get<UiText>()->text = std::to_string(answers[i]);
    }
    answerIndex = int(std::ranges::find(answers, a) - answers.begin());
    canCheck = true;
}

void ParentVerify::Answer(int index) {
    // The first tap closes the question, and further ones do nothing until NewQuestion opens the
    // next.
    if (!std::exchange(canCheck, false)) return;
    answerTxt->text = std::to_string(answers[index]);
    if (index == answerIndex) return Leave(true);
    const Ref<Object> box = answerTxt->object->Parent();
    After(kShakeAfterSeconds, [this, box, question = questions_] {
        Shake(box, {kShakeStrength, 0}, kShakeSeconds, kShakeVibrato).OnComplete(this, [this, question] {
            // Left and opened again meanwhile: that opening asked anew already.
            if (question == questions_) NewQuestion();
        });
    });
}

void ParentVerify::Leave(bool passed) {
    canCheck = false;
    object->SetActive(false);
    // The callback leaves the member before it runs, so it can call Show again without its new
    // callback being cleared afterwards.
    std::exchange(onChecked, nullptr)(passed);
}
