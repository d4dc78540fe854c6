/*
 * Draws a height for each new name, derives the weight from it and keeps both as text, so a later
 * visit shows the stored pair; stepping off only blanks the display.
 */
#include "hospital/examination/measuring_platform.h"

#include "core/sound/sound.h"
#include "core/sound/sounds/specialists.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/text.h"

REGISTER(CeLiangYi);

void CeLiangYi::Describe(Fields& fields) {
    Vessel::Describe(fields);
    FIELDS(ShenGao, TiZhong);
}

void CeLiangYi::Check(Problems& problems) const {
    Vessel::Check(problems);
    REQUIRE_FIELDS(ShenGao, TiZhong);
}

void CeLiangYi::Start() {
    onChildAdded.Add(this, &CeLiangYi::Measure);
    onChildRemoved.Add(this, [this](Ref<Goods>) { ClearReading(); });
}

void CeLiangYi::Measure(Ref<Goods> measured) {
    PlaySound(Sound::showCharaInfo);
    std::vector<std::string>& reading = CharaBody[measured->object->name];
    if (reading.empty()) {
        // The upper bound is exclusive, hence the + 1. A height of 171 gives (171 - 70) * 0.5 =
        // 50.5, which the cast cuts to 50.
        const int height = Random::Int(kShortest, kTallest + 1);
        reading = {std::to_string(height), std::to_string(WeightFor(height))};
    }
    ShenGao->text = reading[0];
    TiZhong->text = reading[1];
}

void CeLiangYi::ClearReading() {
    ShenGao->text.clear();
    TiZhong->text.clear();
}
