/*
 * Dresses characters, stands and the mannequin in the changing room with outfits, headwear, wings
 * and make-up, and checks what is worn, what drops and what comes back. Most tests bring the cat
 * next to a prop, give it an item at a hit point and then read its slots. One test walks the
 * clothes table for missing pictures, another tries outfits and hats on the whole cast, and the
 * last ones cover the authoring components that turn posed pictures into wearable items and table
 * entries.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "characters/body/hand.h"
#include "characters/body/head.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/clothes_table.h"
#include "characters/dressing/headwear.h"
#include "characters/dressing/headwear_authoring.h"
#include "characters/dressing/loose_clothes.h"
#include "core/camera/scene_property.h"
#include "core/rooms/my_global.h"
#include "engine/content/resources.h"
#include "engine/rig/rig.h"
#include "play/play_test.h"
#include "playtest/invariants.h"

namespace {

using enum CharacterFace;

// The room is entered by the constructor, so each test starts with the cat in its first outfit,
// the Sundress, which several checks name.
class Dressing : public PlayTest {
protected:
    Dressing() { Enter("GengYiShi"); }

    /// The cat, standing on the floor in front of a prop.
    Ref<Character> CatNear(const std::string& prop, float aside) {
        // The offset is counted from the prop, so the cat ends up close enough to drag the prop's
        // items to it, and is moved aside where it would stand in the way.
        Bring("Mao", Vec2(Find(prop)->XY().x + aside, -4));
        Wait(1);
        return Find<Character>("Mao");
    }

    void PutOn(const std::string& item) {
        // All headwear is dropped on the same point of the face. Where an item then sits is up to
        // its own kinds and not to the spot where it was let go.
        Give(item, "Mao/Head/GlassesPos");
        Wait(0.5f);
    }

    // Keeps the order of the head's own list. The tests compare whole lists, so a piece too many
    // fails just as a missing one does.
    static std::vector<std::string> Worn(Ref<Character> wearer) {
        std::vector<std::string> names;
        for (const auto& item : wearer->Child("Head")->Get<CharaTouVessel>()->hatGoodss) names.push_back(item->Name());
        return names;
    }

    // Counts the pieces lying about by outfit name, so zero and duplicates both show, which a
    // lookup by name would hide.
    static int Loose(const std::string& outfit) {
        return std::ranges::count(Scene::FindAll<UndressedClothes>(), outfit,
                                  [](auto piece) { return piece->clothesName; });
    }
};

TEST_F(Dressing, AnOutfitFromTheWardrobeLeavesExactlyTheOldOneOnTheFloor) {
    const Ref<Character> cat = CatNear("Mannequin", 0);
    // Dragging to a character must not scroll the room, so the camera's place is compared with
    // this at the end, after both changes of clothes.
    const float cameraX = MainCameraObject()->XY().x;
    Give("Tutu", "Mao/Body/HitBodyPoint");
    Wait(1);
    EXPECT_EQ(cat->Find("CBody")->Get<SpriteRenderer>()->sprite.Id(), "Tutu_body");
    EXPECT_EQ(Loose("Sundress"), 1);
    EXPECT_EQ(Loose("Tutu"), 0);
    // The wardrobe's own Tutu is still dressed after giving one away: it is a source that does not
    // run out.
    EXPECT_EQ(Find<SetClothes>("Tutu")->clothesName, "Tutu");

    // This piece comes out of the pool.
    Give("Gown", "Mao/Body/HitBodyPoint");
    EXPECT_EQ(cat->setClothes->clothesName, "Gown");
    EXPECT_EQ(Loose("Tutu"), 1);
    EXPECT_EQ(MainCameraObject()->XY().x, cameraX);
}

TEST_F(Dressing, TheBriefestTouchTakesOnePieceOffAStandWhichCanThenBeDressedAgain) {
    for (const auto& [holder, outfit] : {std::pair{"Wardrobe/Gown", "Gown"}, {"Stand", "Princess"}}) {
        // Finger down and up with no frames waited in between, the shortest touch there is. It
        // must still give one whole piece.
        Down(holder);
        Up();
        Wait(1);
        EXPECT_EQ(Loose(outfit), 1) << holder;
        // It has landed once, in one place.
        EXPECT_NO_THROW(Invariants::CheckCounts()) << holder;
    }
    const Ref<SetClothes> stand = Find<SetClothes>("Stand");
    // The two holders differ on purpose: the stand is bare after giving its outfit, while the
    // wardrobe keeps its own.
    EXPECT_FALSE(stand->IsDressed());
    EXPECT_TRUE(Find<SetClothes>("Wardrobe/Gown")->IsDressed());

    Give("Gown", stand->forHitPoint());
    EXPECT_EQ(stand->clothesName, "Gown");
    // Still the one Princess from the touch above: dressing a bare stand has no old outfit to
    // drop.
    EXPECT_EQ(Loose("Princess"), 1);
}

TEST_F(Dressing, APieceTakenOffLiesFlatUnderTheFeetAndHangsAgainWhenPickedUp) {
    // Lying means that the picture is less than 0.6 times as high as wide. A picture 2 wide and 1
    // high lies, since 1 < 1.2, and the same picture upright does not.
    const auto lies = [](Ref<UndressedClothes> piece) {
        const Rect area = piece->Get<SpriteRenderer>()->Bounds();
        return area.Size().y < area.Size().x * 0.6f;
    };
    Down("Stand");
    Up();
    Wait(1);
    const std::vector<Ref<UndressedClothes>> loose = Scene::FindAll<UndressedClothes>();
    const Ref<UndressedClothes> piece =
        *std::ranges::find(loose, std::string("Princess"), [](auto one) { return one->clothesName; });
    EXPECT_TRUE(lies(piece));
    // This is the piece's own area and not its picture's. It must stay tall enough to touch
    // although the picture is squashed flat.
    EXPECT_GE(piece->Bounds().Size().y, 0.9f) << "a finger still finds it";

    Down(piece->object);
    Wait(0.5f);
    EXPECT_FALSE(lies(piece)) << "in the hand it hangs";
    Up();
    Wait(1);
    EXPECT_TRUE(lies(piece));

    const Ref<Character> cat = CatNear("Stand", 0);
    EXPECT_GT(cat->ThisSortingOrder(), piece->ThisSortingOrder()) << "the cat stands on it";
}

TEST_F(Dressing, EveryOutfitHasAllItsPictures) {
    for (const auto& [name, outfit] : ClothesSavePos::Instance()->DataInfo()->AllClothesData) {
        // Besides the parts listed in the table, each outfit needs two pictures of its own, found
        // by the suffixes "_hold" and "_jia".
        std::vector<std::string> pictures = {name + "_hold", name + "_jia"};
        // A part may have an empty picture name, meaning that the outfit does not dress it. Just
        // the names that are filled in have to be found.
        for (const auto& [part, piece] : outfit.clothesPosDic) pictures.push_back(piece.sprName);
        for (const std::string& picture : pictures)
            EXPECT_TRUE(picture.empty() || MyGlobal::GetClothesSpr(picture)) << picture;
    }
}

TEST_F(Dressing, EveryOutfitAndHatFitsEveryOrdinaryCharacter) {
    // Each piece of an outfit and the part of the figure that it dresses.
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"CBody", "Body"}, {"CLArm", "arm_l"}, {"CRArm", "arm_r"}, {"CLLeg", "leg_l"}, {"CRLeg", "leg_r"}};
    std::vector<Ref<TouShi>> hats;
    for (const Ref<TouShi>& item : Scene::FindAll<TouShi>()) {
        // Takes hats that nobody wears yet and whose list of kinds is exactly "hat". Something
        // that is a hat and glasses at once would not fit the checks below.
        if (!item->GetInParent<CastMember>() && item->touShiTypes == std::vector{TouShiType::hat}) hats.push_back(item);
    }
    // Guards the loops below, which would pass without checking anything if no hats or characters
    // were found.
    ASSERT_GE(Count(hats), 10);
    const std::vector<Ref<Character>> cast = Scene::FindAll<Character>();
    ASSERT_EQ(Count(cast), 30);

    const Vec2 floor = {MainCameraObject()->XY().x, -3};
    for (const Ref<Character>& model : cast) model->PutInScene(Vec3(floor, 0), {}, true);
    Wait(1.5f);

    for (const Ref<Character>& model : cast) {
        SCOPED_TRACE(model->Name());
        for (const auto& [outfit, pieces] : ClothesSavePos::Instance()->DataInfo()->AllClothesData) {
            model->setClothes->ChangeClothes(outfit);
            for (const auto& [piece, part] : parts) {
                const Ref<SpriteRenderer> cloth = model->Find(piece)->Get<SpriteRenderer>();
                // An outfit without a picture for this part leaves it bare on purpose, so there is
                // nothing to measure.
                if (!cloth->sprite) continue;
                const Rect on = cloth->Bounds(), under = model->Find(part)->Get<SpriteRenderer>()->Bounds();
                // The width shared by cloth and body part, negative if they lie apart. Cloth from
                // 1 to 3 over a part from 0 to 2 gives min(3, 2) - max(1, 0) = 1, which is half of
                // the part and fails the 0.7 asked for.
                const float overlap = std::min(on.max.x, under.max.x) - std::max(on.min.x, under.min.x);
                EXPECT_GT(overlap, under.Width() * 0.7f) << outfit << " " << piece;
                // A sleeve or skirt may start a little lower than the part it dresses, but by no
                // more than half a unit.
                EXPECT_GT(on.max.y, under.max.y - 0.5f) << outfit << " " << piece;
                const bool covered = on.min.x <= under.min.x && on.max.x >= under.max.x;
                // Full cover from side to side is asked of the body piece alone. Arms and legs
                // pass with the overlap above.
                EXPECT_TRUE(covered || piece != "CBody") << outfit << " shows a tummy";
            }
        }
        const Ref<CharaTouVessel> head = model->Child("Head")->Get<CharaTouVessel>();
        const Vec2 face = model->face_spine->BonePosition("head");
        // The picture's bounds are relative to its bone, so the bone's height is added to get the
        // top of the head in the room.
        const float headTop = face.y + model->face_spine->SlotPicture("head").Bounds().max.y;
        const float eyes = model->face_spine->BonePosition("eyes").y;
        for (const Ref<TouShi>& hat : hats) {
            head->PutInVessel(hat);
            Wait(0.3f);
            const Rect worn = hat->Bounds();
            EXPECT_NEAR(worn.Center().x, face.x, 0.05f) << hat->Name();
            EXPECT_LT(worn.min.y, headTop) << hat->Name();
            // A hat has to end above the eyes. Headwear with back hair is excepted, because its
            // bounds reach further down than its brim.
            EXPECT_TRUE(worn.min.y > eyes || hat.As<TouShi_WithBackHair>()) << hat->Name() << " covers the eyes";
            // Each hat is taken off again, so that the next one is measured on a bare head and
            // stays free for the next character.
            head->GetOutVessel(hat);
        }
    }
}

TEST_F(Dressing, TheMannequinWearsAndHoldsWhatACharacterDoes) {
    const Ref<Object> mannequin = Find("Mannequin/Clothes");
    Give("Gown", "Mannequin/Clothes/Body/HitBodyPoint");
    Give("crown", "Mannequin/Clothes/Head");
    Give("feather_wings", "Mannequin/Clothes/Wing");
    Give("HandMirror", "Mannequin/Clothes/RArm/HitArmPoint");
    Wait(1);
    EXPECT_EQ(mannequin->Get<SetClothes>()->clothesName, "Gown");
    // The Hero outfit that the mannequin wore at first falls to the floor, as it would from a
    // character.
    EXPECT_EQ(Loose("Hero"), 1);
    for (const char* item : {"crown", "feather_wings", "HandMirror"})
        EXPECT_TRUE(Find(item)->IsUnder(mannequin)) << item;
}

TEST_F(Dressing, HeadwearReplacesOnlyItsOwnKinds) {
    const Ref<Character> cat = CatNear("GlassesCabinet", -4);
    for (const char* item : {"crown", "sunglasses", "heart_glasses"}) PutOn(item);
    // The second pair of glasses replaces the first, while the crown is of another kind and stays.
    EXPECT_EQ(Worn(cat), (std::vector<std::string>{"crown", "heart_glasses"}));

    for (const char* item : {"star_mask", "kitten_mask"}) {
        // Giving the mask both kinds makes it clash with the crown and the glasses together. The
        // second mask then has to push out the first.
        Find<TouShi>(item)->touShiTypes = {TouShiType::hat, TouShiType::glasses};
        PutOn(item);
        EXPECT_EQ(Worn(cat), std::vector<std::string>{item});
    }
    PutOn("HandMirror");
    EXPECT_EQ(Worn(cat), std::vector<std::string>{"HandMirror"});
    // Another character's cap is untouched, so replacing works on the wearer's own list and not on
    // headwear in general.
    EXPECT_EQ(Worn(Find<Character>("Gou")), std::vector<std::string>{"Gou_nurse_cap"});
}

TEST_F(Dressing, AMouthPieceMakesWayForALaughAndComesBack) {
    const Ref<Character> cat = CatNear("Vanity", 3);
    const Ref<Object> fangs = Find("fangs");
    PutOn("fangs");
    EXPECT_EQ(cat->GetNowFace(), wuzui);
    // A laugh needs the mouth, so the fangs are hidden but not taken off, and they show again by
    // themselves when the face ends.
    cat->ChangeFace(kaixin);
    EXPECT_FALSE(fangs->IsShown());
    Wait(1.2f);
    EXPECT_TRUE(fangs->IsShown());

    // Once the piece is really removed, the face must return to the plain one and not stay as it
    // was for the fangs.
    Drag(fangs, "Vanity");
    EXPECT_EQ(cat->GetNowFace(), moren);
}

TEST_F(Dressing, ACreamMaskSoaksInAndGrowsBackOnTheTable) {
    const Ref<Character> cat = CatNear("Vanity", -4);
    // Noted before the mask is used, because the sachet has to come back to this very spot
    // afterwards.
    const Vec2 home = Find("CreamMask")->XY();
    PutOn("CreamMask");
    EXPECT_TRUE(IsShown("MaskInFace"));
    Wait(7);
    EXPECT_TRUE(Worn(cat).empty());
    EXPECT_LT(Distance(Find("Sachet")->XY(), home), 0.1f);
    // A second use shows that what grew back is a working mask and not just its picture.
    PutOn("CreamMask");
    EXPECT_TRUE(IsShown("MaskInFace"));
}

TEST_F(Dressing, MakeUpPutsTheToolInTheHandAndUnlocksTheFaceEvenIfTheRoomIsHiddenMeanwhile) {
    const Ref<Character> cat = CatNear("Vanity", -4);
    const Ref<Goods> lipstick = Find<Goods>("lipstick");
    Down(lipstick);
    // Held a little below the mouth, so that the tool, and not the finger, is at the lips. It has
    // to stay there for a moment before making up begins.
    Move(cat->Child("Mouth")->XY() - Vec2(0, 0.6f));
    Wait(0.6f);
    Up();
    EXPECT_EQ(cat->GetNowFace(), huazhuang);
    EXPECT_TRUE(lipstick->parentVessel.As<CharaHandVessel>());
    // ChangeFace answers 0 when it refuses. While the make-up lasts the face is locked, and eating
    // must not break into it.
    EXPECT_EQ(cat->ChangeFace(chi), 0);

    // The cat is hidden for the whole time in which the make-up would end. The lock must be gone
    // when it is shown again, and not wait for a step that the hidden cat missed.
    cat->object->SetActive(false);
    Wait(5);
    cat->object->SetActive(true);
    EXPECT_GT(cat->ChangeFace(chi), 0);
}

TEST_F(Dressing, NewWingsPushTheOldPairOff) {
    const Ref<Character> cat = CatNear("Rack", -4);
    for (const char* wings : {"feather_wings", "dragon_wings"}) Give(wings, "Mao/Wing");
    Wait(1);
    // Wings hang by their "Point" child, so it is that point, and not the middle of the picture,
    // that must meet the wing slot.
    EXPECT_LT(Distance(Find("dragon_wings/Point")->XY(), cat->Child("Wing")->XY()), 0.01f);
    EXPECT_FALSE(Find("feather_wings")->IsUnder(cat->object));
}

TEST_F(Dressing, AGhostIsNeitherMadeUpNorDressed) {
    const Ref<Character> cat = CatNear("Rack", -7);
    cat->SetState(CharaState::sleep);
    cat->ChangeYouLing();
    Give("Ladybird", cat->setClothes->forHitPoint());
    // The cat still has its first outfit, so the Ladybird given to the ghost was refused.
    EXPECT_EQ(cat->setClothes->clothesName, "Sundress");

    const Ref<Goods> puff = Find<Goods>("puff");
    Reveal(puff);
    Down(puff);
    Move(cat->Child("Mouth")->XY());
    Wait(0.6f);
    // The puff is still held by the finger after hovering at the mouth, whereas a tool that starts
    // make-up passes into the character's hand.
    EXPECT_TRUE(puff->touchOn);
}

TEST_F(Dressing, AWigHidesTheWearersOwnHairUntilAHatTakesItsPlace) {
    const Ref<Character> cat = CatNear("WigBlock", -3);
    PutOn("long_wig");
    // Changing wigs takes one off and puts one on. The own hair must end hidden, with alpha 0, and
    // not be brought back by the wig that leaves.
    PutOn("rainbow_wig");
    EXPECT_EQ(cat->face_spine->SlotColor("hair").a, 0);
    PutOn("crown");
    EXPECT_EQ(cat->face_spine->SlotColor("hair").a, 1);
}

TEST_F(Dressing, APosedPictureBecomesHeadwearThatIsWornAsItWasPosed) {
    const Ref<Character> cat = CatNear("GlassesCabinet", -4);
    const Ref<Object> picture = Object::Create("Monocle", cat->Child("Head"));
    picture->Add<SpriteRenderer>()->sprite = Sprite::Find("characters/wear/glasses#round_glasses");
    picture->SetLocalPosition({0.2f, -1.1f, -0.1f});
    // The place in the room is kept before the picture is moved away. Wearing it later must bring
    // it back to this point.
    const Vec2 posed = picture->XY();
    const Ref<CreateTouShiEdit> aid = picture->Add<CreateTouShiEdit>();
    // The settings are filled in first, since Generate makes the headwear from them and from the
    // picture's present pose on the head.
    aid->isBaseEye = true;
    aid->touShiTypes = {TouShiType::glasses};
    aid->Generate();
    picture->SetParent(cat->Parent());
    // Taken off the head and three units aside, so that the final position can come just from
    // being worn.
    picture->SetXY(posed + Vec2(-3, 0));
    Wait(0.1f);

    PutOn("Monocle");
    EXPECT_EQ(Worn(cat), std::vector<std::string>{"Monocle"});
    EXPECT_LT(Distance(picture->XY(), posed), 0.01f);
}

TEST_F(Dressing, AnOutfitRecordedFromAFigureIsWrittenAsTheTableHasIt) {
    const auto original = nlohmann::json::parse(Resources::Read("ClothesData.json").value());
    // The table in memory is emptied, so the file written below can hold nothing but the outfit
    // recorded here.
    ClothesSavePos::Instance()->DataInfo() = SerClothesData();
    Find("Stand/Clothes")->Add<ToSavePos>()->clothesType = clothesType::dress;
    // The added component needs a couple of frames to record the figure before the table is
    // written out.
    WaitFrames(2);
    ClothesSavePos::Instance()->CreateJson();

    const auto written = nlohmann::json::parse(std::ifstream(ClothesSavePos::ClothesPath() + "ClothesData.json"));
    // Compares with a table of a single entry: the Princess must match the shipped data value for
    // value, and no other outfit may appear.
    EXPECT_EQ(written["AllClothesData"], nlohmann::json({{"Princess", original["AllClothesData"]["Princess"]}}));
}

}  // namespace
