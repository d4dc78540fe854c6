#pragma once

#include <map>

#include "core/enums.h"
#include "core/mono_singleton.h"
#include "engine/content/template.h"
#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_slot.h"

class Camera;
class Character;
class CharacterPoint;
class Collider;

/// The state of the scene "Main": its rooms, which one is shown, that room's bounds, and the shared effects.
class MyGlobal : public MonoSingleton<MyGlobal> {
public:
    /// The depth of an item as it is picked up.
    static constexpr int ondragZPos = -10;

    /// The rooms placed in the scene; the first active one is where the game begins.
    std::vector<Ref<Object>> sceneObj;
    /// Those, and the rooms built since.
    std::map<SceneNameType, Ref<Object>> allSceneObj;
    SceneNameType ActiveScene_Enum = kNoRoom;
    Ref<Object> ActiveScene_Tf() const;

    /// The shown room's "Left" and "Right", if it has them. Nothing lands below the right one.
    Ref<Object> leftRange, rightDownRange;
    /// A camera that never scrolls.
    Ref<Camera> referenceCamera;
    /// The parent of a lifted character, which travels with the camera.
    Ref<Object> ondragParent;
    Ref<Object> UiCanvasMy;

    /// The rooms without the tray, the tool bar or the back button; with the elevator button; and that never darken.
    std::vector<SceneNameType> hideBanshiScenes, hideLToolBanScenes, hideBackBtnScenes, showDianTiBtnScenes,
        unUseDayLightScenes;

    /// The placeholders of the characters left in each room.
    std::map<SceneNameType, std::vector<Ref<CharacterPoint>>> characterPoints;
    /// When set, the revive panel revives this one.
    Ref<Character> character;
    /// Every ordinary character, in the tray or out of it.
    const std::vector<Ref<Character>>& AllChara();

    /// A finger's place in the world as if the camera had never scrolled.
    Vec2 ReferencePoint(Vec2 screenPosition) const;
    /// The nearest place where the whole width of an item lies inside the room, or inside the view.
    Vec2 Fit_InScene(Ref<Component> dropGoods, Vec3 dropPos) const;
    Vec2 Fit_InScreen(Ref<Collider> coll2D, Vec3 dropPos) const;

    /// Puts the camera where it was left in this room, or at the room's first view.
    void SetCamPos(SceneNameType room);
    void SaveCamPos();
    /// Lowers the view to make room for the tray, or brings it back.
    void MoveY(bool positive, float duration);

    static Sprite GetClothesSpr(std::string_view clothesPieceName) {
        return Sprite::Find("yifu/clothes", clothesPieceName);
    }
    static Template floorClothes() { return Template::Load("FloorClothes"); }

    /// What a sip from each of the lab's colours does, by colour id.
    std::vector<Template> ColorEffect;
    /// The effect of a colour id at a place, or nothing for an id without one. That of the purple colour stands one
    /// lower and has its two fountains turned on.
    Ref<Object> ShowColorEffect(int colorId, Vec3 position, Ref<Object> parent) const;
    static Template ShowSpecial_Effect() { return Template::Load("Effect/ShowSpecial"); }
    static Template Smoke_Food() { return Template::Load("Effect/Smoke_Food"); }
    static Template BigSmoke_Effect() { return Template::Load("Effect/bigSmoke"); }
    static Template ChangeClothes_Effect() { return Template::Load("Effect/ChangeClothes"); }
    static Template SceneLToyHint_Effect() { return Template::Load("Effect/SceneLToyHint"); }
    static Template HotSmoke_Effect() { return Template::Load("Effect/HotSmoke"); }
    static Template StarColor_Effect() { return Template::Load("Effect/StarColor_"); }
    static Template SmokeChara_Effect() { return Template::Load("Effect/Smoke_Chara"); }
    static Template BabySmoke_Effect() { return Template::Load("Effect/Smoke_Baby"); }
    static Template Smoke_HuaZhuang() { return Template::Load("Effect/Smoke_HuaZhuang"); }
    static Template UnlockStarEffect() { return Template::Load("Effect/unlockStar"); }
    static Template BuLing() { return Template::Load("Effect/BuLing"); }
    static Template ServiceTip() { return Template::Load("ServiceTip"); }
    static Template Yue() { return Template::Load("Yue"); }

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Awake() override;
    void Start() override { Run(OpenFirstRoom()); }

private:
    SceneNameType InitSceneEnum() const;
    Routine OpenFirstRoom();
    Routine LoadBanShi();
    void OnRoomShown(SceneNameType room);
    float FittedFirstView() const;

    std::map<SceneNameType, float> sceneCamPos;
    std::vector<Ref<Character>> _allChara;
    float LastCamPosY = 0;
    TweenSlot camMoveYTween;
};
