#pragma once

#include "characters/patient_need.h"
#include "core/enums.h"
#include "engine/engine.h"
#include "interaction/character_roles.h"

class Character;

/// An ordinary patient's round of illness: it falls ill with a need, and is either cured in time or becomes a ghost.
/// Showing `ShowObj` is what starts the need and the dial.
class CharaNeed : public Component, public IPillTaker, public IPatientNeed {
public:
    /// The needs below `kDentistry` are served by the pill of the same number.
    enum Need { kNone = -1, kDentistry = 7, kEmergency, kSurgery };

    CharaNameEnum nameEnum{};
    /// The ghost, which is a button; and the display with the dial and the bubble.
    Ref<Object> YouLing, ShowObj;
    int CurNeedId = kNone;
    Ref<Object> CurNeedObj;
    /// The face that the patient returns to.
    CharacterFace DefaultFace = CharacterFace::moren;

    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override;

    Ref<Character> Patient() const;
    void RandNeed();
    void EatYaoWan(const std::string& yaowanName) override;
    /// The cure, with its reward.
    void ResumeNormalStarte();
    /// Time is up: the patient becomes a ghost.
    void LongSleep();
    /// Takes the bubble and the dial away, and leaves the record alone.
    void ResumeNeedState(int val);

    CharacterFace RestingFace() const override { return DefaultFace; }
    void FallIll() override { ShowObj->SetActive(true); }
    void BecomeGhost() override { YouLing->SetActive(true); }
    void Revive() override;

private:
    Routine ShowSavedIllness();
    void CatchIllness();
    void DropReward() const;
    void PlanNextPatient();
    void OfferRevival() const;

    /// The bubble's parent. Its own picture stands in while there is no bubble.
    Ref<Object> NeedParentTrans;
};

/// The ball that a cure leaves, which drops onto whatever lies below it.
class JiQiBall : public Component {
public:
    static constexpr int kKinds = 6;
    static constexpr std::string_view kTag = "JiQiBall";

    /// Of the kinds 1 to `kKinds`.
    static std::string NameOf(int kind) { return "Ball_" + std::to_string(kind); }

    void Start() override;
};
