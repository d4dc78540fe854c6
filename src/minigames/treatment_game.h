#pragma once

#include "core/cast_names.h"
#include "core/enums.h"
#include "engine/engine.h"

/// What the six games share: a patient, stars for work well done, and the way to the win.
class TreatmentGame : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    /// Called before the game starts. A name that is nobody's leaves the patient as it is.
    virtual void SetCharaName(const std::string& charaName);
    /// A burst of stars on `trans`, which makes the patient laugh and the scene cheer.
    void ShowEffect(Ref<Object> trans, float OffsetY = 0) const;
    void GameEnd() const;

protected:
    /// The analytics events for showing the game and for leaving it.
    TreatmentGame(const char* shownEvent, const char* leftEvent) : shownEvent_(shownEvent), leftEvent_(leftEvent) {}

    /// The patient's entry in a list with one for each character.
    const Sprite& ForPatient(const std::vector<Sprite>& pictures) const { return pictures.at(int(CurCharaName)); }
    static void RequireOneEach(Problems& problems, const std::vector<Sprite>& pictures);

    /// The two visitors whose limbs are like nobody else's.
    static constexpr CharaNameEnum WaiXingRenName = CharaNameEnum::Special_WaiXingRen;
    static constexpr CharaNameEnum XueRenName = CharaNameEnum::Special_XueRen;

    CharaNameEnum CurCharaName = CharaNameEnum::Mao;

private:
    const char* shownEvent_;
    const char* leftEvent_;
};
