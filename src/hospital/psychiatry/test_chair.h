#pragma once

#include "engine/content/template.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween_slot.h"
#include "interaction/vessels/seats.h"

class Character;
class MyCollButton;

/// The picture test: a patient sits down, a healthy character comes to the doctor's seat beside it, and two boards
/// show a left and a right picture. Any two taps on them are the answers, and a result book pops out.
class Jsk_Chair : public Chair {
public:
    static constexpr int kQuestions = 3;
    static constexpr float kBookDelaySeconds = 0.4f, kBookGrowSeconds = 0.5f;

    Ref<Chair> doctorSitdown;
    /// Where the result book comes out; its overflow rule sends the book on.
    Ref<Vessel> AnswerVessel;
    std::vector<Template> Books;
    /// The left and the right board. Their first three children are the question slots.
    Ref<MyCollButton> Q1, Q2;
    std::vector<Sprite> LeftSelect, RightSelect;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// Brings a doctor to the seat beside, unless one sits there already.
    void CheckChara(Ref<Goods> patient);
    void RandQuestion();
    void DeleteQuestion();
    void ClickAnswer();
    void GiveBook();

    /// The question shown, or -1 while the boards are away.
    int ShownQuestion() const { return boardsUp_ ? curQ : -1; }
    int AnswerCount() const { return answerCount; }

private:
    void SeatPatient(Ref<Goods> patient);
    void FreeSeat();
    void ShowSlots(bool shown) const;
    void ScaleBoards(float to, float seconds);
    /// The first healthy character of the tray, or else of those in the rooms, other than `patient`.
    static Ref<Character> FindDoctor(Ref<Goods> patient);

    int curQ = 0;
    int answerCount = 0;
    int lastQIndex = -1;
    bool boardsUp_ = false;
    TweenSlot q1Scale_, q2Scale_;
};
