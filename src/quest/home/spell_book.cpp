/*
 * Runs the quest of the spell book, from its cover slots to the freeing of the friends. When every
 * slot is unlocked the book lights up; each tool used shows its material on the pages; when all of
 * them are used, DecideUnlockChara frees the friends from their statues and starts the win effect
 * and fireworks. Tool states and the saved unlockChara flag carry progress between visits, so
 * Start and OnRoomShown rebuild the scene from them. The other classes place the friends, break
 * the statues and fit the win effect to the screen.
 */
#include "quest/home/spell_book.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/placeholders.h"
#include "core/camera/move_cam.h"
#include "core/camera/scene_property.h"
#include "core/coroutine_helper.h"
#include "core/game_object_pool.h"
#include "core/my_event.h"
#include "core/record/save_read_info.h"
#include "core/rooms/my_global.h"
#include "core/sound/sound.h"
#include "engine/base/random.h"
#include "engine/content/require_fields.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particles.h"
#include "quest/dark_magic/firework.h"
#include "quest/dragged_tool.h"
#include "quest/home/magic_cauldron.h"
#include "quest/magic_tools.h"
#include "quest/tool_gates.h"
#include "services/analytics/my_flurry.h"

REGISTER(Ho_Book);
REGISTER(Ho_Charapoint);
REGISTER(Ho_RockChara);
REGISTER(Ho_WinEffect);

namespace {

constexpr float kWinEffectAfter = 2.5f, kFireworksAfter = 3;
constexpr int kFireworks = 30;
constexpr float kShortestPause = 0.1f, kLongestPause = 0.4f;
constexpr std::string_view kStatueEnd = "_R";
constexpr int kFreedOrder = -5;
/// How far outside the view the win effect's emitters stand.
constexpr float kBeyondEdge = 0.5f;

/// A sparkle at the middle of a picture.
void SparkleOn(Ref<Object> picture, Ref<Object> parent = {}) {
    if (!picture) return;
    const Ref<SpriteRenderer> renderer = picture->GetInChildren<SpriteRenderer>(Hidden::Include);
    const Vec2 middle = renderer ? renderer->Bounds().Center() : picture->XY();
    Spawn(MyGlobal::StarColor_Effect(), {middle, 0}, parent);
}

}  // namespace

void Ho_Book::Describe(Fields& fields) {
    FIELDS(bookChipVessels, magicMat, magicPot, unlockBookEffect, bookLightEffect, bookProjection, rockCharas,
           winEffect, firework, isUnlockBook);
    OPERATION(DecideUnlockChara);
}

void Ho_Book::Check(Problems& problems) const {
    REQUIRE_FIELDS(magicPot, bookLightEffect, bookProjection, winEffect, firework);
    for (const Ref<Object>& material : magicMat) {
        // MagicMatDic finds the tool by this name and leaves out a material whose name is no tool,
        // so AllMaterialsUsed would not wait for it.
        problems.Require(material && ParseEnum<LToolsEnum>(material->name).has_value(),
                         "every material is named like its tool");
    }
    for (const Ref<LToVessel>& chip : bookChipVessels) {
        problems.Require(chip && chip->Find("Unlocked"), "every cover slot has a child \"Unlocked\"");
    }
}

void Ho_Book::Start() {
    isUnlockBook = std::ranges::all_of(bookChipVessels, [](const Ref<LToVessel>& chip) { return chip->IsUnlock(); });
    for (const Ref<LToVessel>& chip : bookChipVessels) {
        chip->onUnlock.Add(this, [this, chip] { OnChipUnlocked(chip); });
        // Its twin took the moon elsewhere: the book wakes quietly.
        chip->onUnlockedElsewhere.Add(this, [this] { DecideUnlockBook(true); });
    }
    // Every page starts hidden, because ShowUsedMaterials below only turns materials on.
    for (const auto& [tool, material] : MagicMatDic()) material->SetActive(false);
    magicPot->onChildAddedFin.Add(this, &Ho_Book::OnPotChildAdded);
    if (isUnlockBook) DecideUnlockBook(true);
    // This comes after DecideUnlockBook, which turns the book's light on; with the friends already
    // free the light has to end up off.
    if (Record().unlockChara) {
        for (const Ref<Ho_RockChara>& statue : rockCharas) {
            if (statue) statue->object->Destroy();
        }
        bookProjection->SetActive(true);
        bookLightEffect->SetActive(false);
    }
    ShowUsedMaterials();
    MyEvent::Instance()->LoadSceneDone.Add(this, &Ho_Book::OnRoomShown);
    // A tool used on any gate, in any room, is on the pages from then on.
    MyEvent::Instance()->LTc_Used.Add(this, [this](LToolsEnum tool) {
        if (const auto material = MagicMatDic().find(tool); material != MagicMatDic().end()) {
            material->second->SetActive(true);
        }
    });
}

// Built on first use from the object names. If two materials name the same tool, the first one is
// kept.
const std::map<LToolsEnum, Ref<Object>>& Ho_Book::MagicMatDic() {
    if (magicMatDic_.empty()) {
        for (const Ref<Object>& material : magicMat) {
            if (const auto tool = ParseEnum<LToolsEnum>(material->name)) magicMatDic_.emplace(*tool, material);
        }
    }
    return magicMatDic_;
}

void Ho_Book::ShowUsedMaterials() {
    for (const auto& [tool, material] : MagicMatDic()) {
        if (ToolState(tool) == LToolStatesEnum::WasUsed) material->SetActive(true);
    }
}

void Ho_Book::OnChipUnlocked(Ref<LToVessel> chip) {
    SparkleOn(chip->Find("Unlocked"), chip->object);
    DecideUnlockBook(false);
}

// Looks at all the slots each time, so they can be unlocked in any order; a book with no slots
// counts as unlocked. With isInit the light comes on without the unlocking effect, as when the
// room is loaded.
void Ho_Book::DecideUnlockBook(bool isInit) {
    if (!std::ranges::all_of(bookChipVessels, [](const Ref<LToVessel>& chip) { return chip->IsUnlock(); })) {
        isUnlockBook = false;
        return;
    }
    isUnlockBook = true;
    if (!isInit) SetActive(unlockBookEffect, true);
    bookLightEffect->SetActive(true);
    if (!Record().unlockChara) magicPot->ChangePotState(false);
}

// Runs when an item has landed in the cauldron. Things that are not tools are ignored, while a
// tool without a page here still leads to the check for the end of the quest.
void Ho_Book::OnPotChildAdded(Ref<Goods> item) {
    const auto tool = item.As<ToyCollect>();
    if (!tool) return;
    const auto material = MagicMatDic().find(tool->lToolsEnum);
    if (material != MagicMatDic().end()) {
        material->second->SetActive(true);
        SparkleOn(material->second);
    }
    DecideUnlockChara();
}

void Ho_Book::OnRoomShown(SceneNameType) {
    // The last tool is saved as it enters the cauldron: a game that ended before it landed ends the quest here, with
    // the view on the friends, wherever the room opens. The characters and the view take their places first.
    if (Record().unlockChara || !object->IsShown() || !AllMaterialsUsed()) return;
    After(EndOfFrame(), [this] {
        MainCameraObject()->SetX(Ho_Charapoint::Instance()->object->XY().x);
        MoveCam::Instance()->ResetPosX();
        // This checks the record again, so a second call in the meantime cannot free the friends
        // twice.
        DecideUnlockChara();
    });
}

// An empty set of materials counts as all used.
bool Ho_Book::AllMaterialsUsed() {
    return std::ranges::all_of(MagicMatDic(),
                               [](const auto& entry) { return ToolState(entry.first) == LToolStatesEnum::WasUsed; });
}

// Can be called at any time: it does nothing until all the materials are used, and nothing again
// once the record says the friends are free.
void Ho_Book::DecideUnlockChara() {
    if (Record().unlockChara || !AllMaterialsUsed()) return;

    const Ref<Ho_Charapoint> spot = Ho_Charapoint::Instance();
    for (const std::string& name : spot->charaNames) {
        // The friend "Cat" belongs to the statue "Cat_R". A friend without a statue still has its
        // place spent, but is not moved.
        const auto statue = std::ranges::find_if(rockCharas, [&](const Ref<Ho_RockChara>& rock) {
            return rock && rock->object->name == name + std::string(kStatueEnd);
        });
        spot->UnlockChara(name);
        if (statue != rockCharas.end()) (*statue)->UnlockChara(Ho_Charapoint::Friend(name));
    }
    bookProjection->SetActive(true);
    // The glow is stopped now, but its object is hidden only by the later of the two timers below.
    if (const Ref<Particles> glow = bookLightEffect->GetInChildren<Particles>(Hidden::Include)) glow->Stop();

    // Both go on when the room is left; the fireworks themselves belong to the book.
    const Ref<Ho_Book> book = this;
    // The model is held apart from the book, so the win effect does not need the book to be there
    // when its timer ends.
    const Ref<Object> model = winEffect;
    CoroutineHelper::Instance()->After(kWinEffectAfter, [model] {
        if (!model) return;
        const Ref<Object> made = GameObjectPool::Instance()->CreateObject(model, model->Position(), model->Parent());
        if (const Ref<Ho_WinEffect> effect = made->Get<Ho_WinEffect>()) effect->ShowEffect();
    });
    CoroutineHelper::Instance()->After(kFireworksAfter, [book] {
        if (!book) return;
        book->bookLightEffect->SetActive(false);
        // The light goes off in any case, but the fireworks start only if the book is on show at
        // that moment.
        if (book->object->IsShown()) book->Run(book->PlayFirework(kFireworks));
    });

    magicPot->ChangePotState(true);
    // Saved before either timer fires, so a game that ends during the wait opens next time with
    // the friends already free.
    Record().unlockChara = true;
    SaveRecord();
    MyFlurry::LogEvent("救出小伙伴");
}

// Thirty fireworks with pauses of 0.1 to 0.4 seconds last between 3 and 12 seconds.
Routine Ho_Book::PlayFirework(int count) {
    for (int i = 0; i < count; ++i) {
        firework->Firework();
        co_await Seconds(Random::Real(kShortestPause, kLongestPause));
    }
}

void Ho_Charapoint::Describe(Fields& fields) {
    FIELDS(charaNames);
}

void Ho_Charapoint::Start() {
    MyEvent::Instance()->GetMyData.Add(this, [this] { After(EndOfFrame(), [this] { ForgetWhoIsLeftHere(); }); });
}

// Goes by the exact object name and gives an empty reference when no character has it, which
// Ho_RockChara::UnlockChara accepts.
Ref<Character> Ho_Charapoint::Friend(std::string_view charaName) {
    for (const Ref<Character>& chara : MyGlobal::Instance()->AllChara()) {
        if (chara && chara->object->name == charaName) return chara;
    }
    return {};
}

void Ho_Charapoint::UnlockChara(std::string_view charaName) {
    // Walks over a copy of the child list, so the loop holds even if spending a point changes the
    // children.
    for (const Ref<Object>& child : std::vector(object->ChildList().begin(), object->ChildList().end())) {
        const Ref<CharacterPoint> point = child->Get<CharacterPoint>();
        if (point && point->characterName == charaName) point->Spend();
    }
}

void Ho_Charapoint::ForgetWhoIsLeftHere() {
    // Friends left at their statues stay in the tray and do not come back here.
    for (const Ref<CharacterPoint>& point : GetAllInChildren<CharacterPoint>()) point->Spend();
}

void Ho_RockChara::Describe(Fields& fields) {
    FIELDS(freedSound);
}

// Both rules serve the freeing: UnlockChara reads charaPoint without a test, and DecideUnlockChara
// finds the statue by its name.
void Ho_RockChara::Check(Problems& problems) const {
    problems.Require(bool(Child("charaPoint")), "needs a child \"charaPoint\"");
    problems.Require(object->name.ends_with(kStatueEnd), "is named after its friend, with \"_R\" at the end");
}

// A missing friend or a ghost leaves the statue as it is, stone included.
void Ho_RockChara::UnlockChara(Ref<Character> chara) {
    if (!chara || chara->IsGhost()) return;
    const Ref<Object> point = Child("charaPoint");
    // The friend moves under the statue first, because the position and angle set next are copied
    // from charaPoint, which is measured from the statue.
    chara->TakeOutTo(object);
    chara->object->SetLocalPosition(point->LocalPosition());
    chara->object->SetLocalAngle(point->LocalAngle());
    chara->SetThisSortingOrder(kFreedOrder);
    if (const Ref<Object> stone = Child("Stone")) {
        // The smoke is a child of the statue, not of the stone, which is hidden on the next line
        // and would hide it too.
        Spawn(MyGlobal::SmokeChara_Effect(), stone->Position(), object);
        stone->SetActive(false);
    }
    PlaySound(freedSound);
    chara->Smile();
}

void Ho_WinEffect::Describe(Fields& fields) {
    FIELDS(lpsTf, rpsTf, cpsTf, topps, sound);
}

void Ho_WinEffect::Check(Problems& problems) const {
    REQUIRE_FIELDS(lpsTf, rpsTf, cpsTf, topps);
}

void Ho_WinEffect::ShowEffect() {
    const Ref<Object> camera = SceneProperty::Instance()->MainCam()->object;
    const float w = SceneProperty::Instance()->HalfScreenWidth_World();
    const float h = SceneProperty::Instance()->HalfScreenHeight_World();
    // As a child of the camera, the effect keeps its place on the screen when the view moves.
    object->SetParent(camera);
    // Only x and y come from the camera; the effect itself stands at depth 0.
    object->SetPosition({camera->XY(), 0});
    // With half sizes of 5 by 3, the side emitters stand at (-5.5, -3.5) and (5.5, -3.5), the
    // middle one at (0, -3.5) and the top one at (0, 3.5), all just out of view.
    lpsTf->SetLocalPosition({-w - kBeyondEdge, -h - kBeyondEdge, 0});
    rpsTf->SetLocalPosition({w + kBeyondEdge, -h - kBeyondEdge, 0});
    cpsTf->SetLocalPosition({0, -h - kBeyondEdge, 0});
    topps->object->SetLocalPosition({0, h + kBeyondEdge, 0});
    // The rain falls from the whole top edge.
    topps->area.x = 2 * (w + 1);
    PlaySound(sound);
}
