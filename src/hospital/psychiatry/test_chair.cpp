/*
 * Runs a picture test of two questions around a patient's chair. Seating a patient fetches a
 * doctor and raises the boards; the first tap swaps in another question, and the second clears the
 * boards and hands out a book. Leaving the seat clears them too. The slot on show is known only by
 * curQ, so it must be hidden before RandQuestion picks a new one.
 */
#include "hospital/psychiatry/test_chair.h"

#include "characters/character.h"
#include "characters/tray/tray.h"
#include "core/coroutine_helper.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/physics/collider.h"
#include "engine/tween/scales.h"
#include "interaction/tap_target.h"
#include "services/analytics/my_flurry.h"

REGISTER(Jsk_Chair);

namespace {

constexpr float kBoardsUpSeconds = 0.3f, kBoardsAwaySeconds = 0.2f;

bool IsHealthy(Ref<Character> character) {
    return character && character->State() == CharaState::normal;
}

}  // namespace

void Jsk_Chair::Describe(Fields& fields) {
    Chair::Describe(fields);
    FIELDS(doctorSitdown, AnswerVessel, Books, Q1, Q2, LeftSelect, RightSelect);
}

void Jsk_Chair::Check(Problems& problems) const {
    Chair::Check(problems);
    REQUIRE_FIELDS(doctorSitdown, AnswerVessel, Q1, Q2);
    problems.Require(!Books.empty(), "the test needs its result books");
    problems.Require(LeftSelect.size() == kQuestions && RightSelect.size() == kQuestions,
                     "each side needs one picture for each of the three questions");
    for (const Ref<MyCollButton>& board : {Q1, Q2}) {
        // A missing board is already reported by REQUIRE_FIELDS, which does not end the check.
        if (!board) continue;
        problems.Require(board->object->ChildCount() >= kQuestions, "a board needs its three question slots");
        // The smaller bound keeps Child in range on a board with too few slots.
        for (int slot = 0; slot < std::min(kQuestions, board->object->ChildCount()); ++slot) {
            problems.Require(bool(board->object->Child(slot)->Get<SpriteRenderer>()),
                             "a question slot shows a picture");
        }
    }
}

void Jsk_Chair::Start() {
    onChildAdded.Add(this, &Jsk_Chair::SeatPatient);
    onChildRemoved.Add(this, [this] { FreeSeat(); });
    Chair::Start();
    Q1->OnMouseClick.Add(this, &Jsk_Chair::ClickAnswer);
    Q2->OnMouseClick.Add(this, &Jsk_Chair::ClickAnswer);
    for (const Ref<MyCollButton>& board : {Q1, Q2}) {
        // RandQuestion turns on only the slot it picks, so all of them must start hidden.
        for (int slot = 0; slot < kQuestions; ++slot) SetActive(board->object->Child(slot), false);
        board->object->SetLocalScale(0);
    }
}

void Jsk_Chair::SeatPatient(Ref<Goods> patient) {
    CheckChara(patient);
    RandQuestion();
}

void Jsk_Chair::FreeSeat() {
    // The doctor stays in its seat for the next patient.
    DeleteQuestion();
}

void Jsk_Chair::CheckChara(Ref<Goods> patient) {
    const std::vector<Ref<Goods>> seated = doctorSitdown->Contents();
    // Only a single occupant that is a Character counts as the doctor; with anything else in the
    // seat a search begins.
    if (seated.size() == 1 && seated.front()->Get<Character>()) return;
    // Out of a mat, a cart or another seat first: `PutInScene` takes it out of whatever held it.
    if (const Ref<Character> doctor = FindDoctor(patient)) {
        doctor->PutInScene(doctorSitdown->object->Position(), doctorSitdown, false);
    }
}

Ref<Character> Jsk_Chair::FindDoctor(Ref<Goods> patient) {
    const Ref<BanShi> tray = BanShi::Instance();
    // Characters on the tray come first. Those outside are compared with the patient by object
    // name, so one that shares the patient's name is passed over as well.
    for (const Ref<Object>& inTray : tray->CharaParentTrans->ChildList()) {
        if (const Ref<Character> character = inTray->Get<Character>(); IsHealthy(character)) return character;
    }
    for (const Ref<Character>& out : tray->outBanshiChara) {
        if (IsHealthy(out) && out->object->name != patient->object->name) return out;
    }
    return {};
}

void Jsk_Chair::RandQuestion() {
    PlaySound(Sound::ceShiTi);
    // Draws again until the question differs from the last one. After question 2 only 0 or 1 ends
    // the loop, while a lastQIndex of -1 accepts the first draw.
    do {
        curQ = Random::Int(0, kQuestions);
    } while (lastQIndex != -1 && curQ == lastQIndex);
    lastQIndex = curQ;
    // The same index picks the slot and both pictures, so LeftSelect and RightSelect must run in
    // parallel.
    Q1->object->Child(curQ)->Get<SpriteRenderer>()->sprite = LeftSelect[curQ];
    Q2->object->Child(curQ)->Get<SpriteRenderer>()->sprite = RightSelect[curQ];
    ShowSlots(true);
    ScaleBoards(1, kBoardsUpSeconds);
}

void Jsk_Chair::ClickAnswer() {
    // The boards can still be tapped while they shrink; such a tap must not count as an answer or
    // bring a second book.
    if (!boardsUp_) return;
    if (answerCount == 0) {
        answerCount = 1;
        // Hides the old slot while curQ still names it.
        ShowSlots(false);
        RandQuestion();
        return;
    }
    DeleteQuestion();
    GiveBook();
}

void Jsk_Chair::DeleteQuestion() {
    answerCount = 0;
    // Lets the next patient get any question, including the one shown last.
    lastQIndex = -1;
    ShowSlots(false);
    ScaleBoards(0, kBoardsAwaySeconds);
}

void Jsk_Chair::ShowSlots(bool shown) const {
    SetActive(Q1->object->Child(curQ), shown);
    SetActive(Q2->object->Child(curQ), shown);
}

void Jsk_Chair::ScaleBoards(float to, float seconds) {
    // Changes as the tween starts, not when it ends, so taps are refused from the moment the
    // boards begin to shrink.
    boardsUp_ = to > 0;
    // Each slot holds one tween, so lowering a board takes over from a raise that is still
    // running.
    q1Scale_.Replace(Scale(Q1->object, to, seconds));
    q2Scale_.Replace(Scale(Q2->object, to, seconds));
}

void Jsk_Chair::GiveBook() {
    MyFlurry::LogEvent("精神科测试的次数");
    const Ref<Object> made = Instantiate(Random::Pick(Books), AnswerVessel->object->Position(), AnswerVessel->object);
    const Ref<Goods> book = made->Get<Goods>();
    // With its collider off and its scale at 0, the book can be neither touched nor seen until the
    // delay is over.
    book->this_Coll2D()->SetEnabled(false);
    made->SetActive(true);
    made->SetLocalScale(0);
    AnswerVessel->PutInSth(book);

    // The callback gets its own reference to the vessel and does not reach through the chair.
    const Ref<Vessel> answer = AnswerVessel;
    CoroutineUtils::StartCoroutine_z(
        Delay(Seconds(kBookDelaySeconds), {book, [answer, book] {
                                               PlaySound(Sound::showTestResult);
                                               // Once grown it is an ordinary toy of its full size, in no target but
                                               // where the stand sent it.
                                               Scale(book->object, 1, kBookGrowSeconds).OnComplete(book, [book] {
                                                   book->startScale = Vec3(1, 1, 1);
                                               });
                                               answer->Uncount(book);
                                               // The collider returns as the growth begins, so the
                                               // book can be touched during the half second it
                                               // takes to reach full size.
                                               book->this_Coll2D()->SetEnabled(true);
                                               answer->OutGoodsMove(book);
                                           }}));
}
