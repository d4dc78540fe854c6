#pragma once

#include <map>

#include "interaction/vessel.h"

class Text;

/// The height and weight scales: whoever steps on reads a height and a weight, and reads the same ones each time.
class CeLiangYi : public Vessel {
public:
    static constexpr int kShortest = 138, kTallest = 183;

    Ref<Text> ShenGao, TiZhong;
    /// The height and weight texts of everyone measured so far, by name. Kept for as long as the game runs.
    std::map<std::string, std::vector<std::string>> CharaBody;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// In kilograms, for a height in centimetres.
    static int WeightFor(int height) { return int((height - 70) * 0.5f); }

private:
    void Measure(Ref<Goods> measured);
    void ClearReading();
};
