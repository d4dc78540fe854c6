#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "quest/school/weather_scenes.h"
#include "quest/tool_gates.h"

class OpenCloseShelf;
class SpriteRenderer;
class Sc_WeatherStones;
class ToyCollectInScene;

/// A weather stone: a magic tool dropped on it sits in its socket and shows its rune. Its own tool lights it, and a
/// lit stone is a button that calls up its weather and, tapped again, sends it away.
class Sc_WeatherStoneVessel : public LToVessel {
public:
    Ref<Sc_WeatherStones> weatherStonesCtrl;
    LToolsEnum toolsEnum = LToolsEnum::none;
    /// What a tap on it calls up once it is lit.
    Sc_ChangeWeather::WeatherEnum weather = Sc_ChangeWeather::WeatherEnum::rain;
    Ref<SpriteRenderer> runeSR;
    bool vesselCanUse = true;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    bool CanInVessel(Ref<Goods> inGoods) override;
    void HowDoInVessel(Ref<Goods> inGoods, Vec3 dropPos) override;
    /// Only whether it takes drops: its collider stays on for taps.
    void SetVesselCanUse(bool canUse) override { vesselCanUse = canUse; }
    /// A lit stone lets a tool from the bar fall past it.
    bool TakesToolsFromBar() override { return vesselCanUse; }
    LToolsEnum ToolsEnum() override { return toolsEnum; }
    /// It finishes a drop in its own landing.
    void ChildAddedFin(Ref<Goods>) override {}
    void UnlockTool(Ref<Goods> inGoods) override;

    Ref<MyCollButton> CollBtn();

private:
    /// Its lit look, which also marks the socket.
    Ref<Object> LitLook() const { return Child(0); }
    void Landed(Ref<Goods> tool);
    /// The picture of its spent tool, set in the socket, as a later start finds it.
    void SetSpentTool();
    /// A tool that went in for good keeps only its picture: nothing can take it out, and taps reach the stone.
    static void Spend(Ref<Goods> tool);

    Ref<MyCollButton> _collBtn;
};

/// The row of weather stones and the shelf that opens once they are all lit, under growing rays of light that glow
/// until the child takes what lies in it.
class Sc_WeatherStones : public Component {
public:
    struct RuneData {
        LToolsEnum toolsEnum = LToolsEnum::none;
        Sprite runeSpr;

        void Describe(Fields& fields);
    };

    Ref<Sc_ChangeWeather> changeWeather;
    std::vector<RuneData> runeDatas;
    std::vector<Ref<Sc_WeatherStoneVessel>> stoneVessels;
    Ref<OpenCloseShelf> shelf;
    /// Shown over the stone whose weather is on.
    Ref<Object> nowStoneEffect;
    Ref<Object> guangPar;
    Ref<ToyCollectInScene> toyCollect;
    std::vector<Ref<SpriteRenderer>> guangList;
    std::vector<Tween> guangFadeTweens;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

    /// The rune shown on a stone that holds this tool; empty for a tool with none.
    Sprite RuneOf(LToolsEnum tool) const;
    /// Once every stone is lit, the shelf opens: at once as the room starts, or else with the rays and a star.
    void DecideUnlock(bool isInit);
    void WeatherStoneChangeWeather(Ref<Sc_WeatherStoneVessel> itemStone);
    Routine UnlockAnim();

private:
    void Glow(Ref<SpriteRenderer> ray);
    void FadeRaysOut();
};
