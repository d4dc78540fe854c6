/*
 * Drives small scenes frame by frame and compares the order in which components are told things
 * with an expected list. The witness components append words to one shared log, gSteps, which a
 * test empties with TakeSteps, either to drop the steps of a set-up or to judge those since the
 * last call. Objects come from YAML text through Build or from Object::Create, and Step or Wait
 * moves time on. Where the log says nothing, refs, scene lookups and transforms are checked
 * directly.
 */
#include "engine/tween/axis_moves.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Lives outside the fixture so that components can write to it without knowing the test that made
// them.
std::vector<std::string> gSteps;

// Reading also empties: the exchange leaves an empty vector behind, so nothing is returned twice.
std::vector<std::string> TakeSteps() {
    return std::exchange(gSteps, {});
}

/// Notes each step of its life.
class Witness : public Component {
public:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // The object's name comes first, so that one log can tell several witnesses apart, as in "a
    // awake".
    void Note(const std::string& step) { gSteps.push_back(Name() + " " + step); }
};
class EarlyWitness : public Witness {};

/// Notes each part of a frame that reaches it, and in its second frame brings a witness and goes.
class Diarist : public Component {
public:
    void Start() override {
        // The tween and the routines begin in the first frame, so the second one shows a complete
        // frame with all of them running.
        MoveX(object, 1, 10).OnUpdate(object, [] { gSteps.push_back("tween"); });
        Run(Every(NextFixedStep(), "fixed routine"));
        Run(Every(NextFrame(), "routine"));
        Run(Every(EndOfFrame(), "end of frame"));
    }
    void FixedUpdate() override { gSteps.push_back("fixed"); }
    void Update() override {
        gSteps.push_back("update");
        // The first update only counts. The second makes the witness and asks for destruction,
        // which waits for the end of the frame, so this object still logs its late step.
        if (++updates_ < 2) return;
        Object::Create("w")->Add<Witness>();
        object->Destroy();
    }
    void LateUpdate() override { gSteps.push_back("late"); }
    void OnDisable() override { gSteps.push_back("disable"); }
    void OnDestroy() override { gSteps.push_back("destroy"); }

private:
    // Never returns by itself. The step is taken by value because the coroutine outlives the call
    // that made it, and a reference to the caller's temporary string would dangle at the first
    // resumption.
    static Routine Every(Wait wait, std::string step) {
        for (;;) {
            co_await wait;
            gSteps.push_back(step);
        }
    }
    int updates_ = 0;
};

REGISTER(Witness);
// The lower order makes this type wake before a plain Witness, even when its object stands later
// in the file.
REGISTER(EarlyWitness, .order = -1);

/// Destroys itself, and its object, from the handler that it is told to.
class Quitter : public Component {
public:
    std::string when;

    void OnEnable() override { QuitIf("enable"); }
    void Update() override { QuitIf("update"); }
    void OnDisable() override { QuitIf("disable"); }
    void OnDestroy() override { QuitIf("destroy"); }

private:
    // Acts in the handler that when names, and in OnDestroy whatever when says, so requests made
    // during destruction are covered too. The component asks to go both before and after its
    // object does, so each must bear the other's repeat.
    void QuitIf(std::string_view now) {
        if (when != now && now != "destroy") return;
        DestroyComponent();
        object->Destroy();
        DestroyComponent();
    }
};

/// Updates, though nobody outside may call it.
class Hermit : public Component {
    // Private by default in a class, so a check that names Hermit::Update from outside would not
    // compile; the type's flags must be found another way.
    void Update() override {}
};

class SceneTest : public EngineTest {
protected:
    // The log outlasts a test, so whatever the last scene wrote while it was taken down has to go
    // before the next begins.
    SceneTest() { gSteps.clear(); }
};

TEST_F(SceneTest, WakesAtOnceAndStartsOnceParentsFirst) {
    const Ref<Object> a =
        Build("{name: a, Witness: , children: [{name: b, Witness: }, {name: c, active: false, Witness: }]}");
    // Waking and enabling happen inside Build, before any frame. The hidden c stays silent: its
    // awake is put off until it is first shown.
    EXPECT_THAT(TakeSteps(), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    Step();
    // Both starts come before the first update, rather than each object starting and updating in
    // turn.
    EXPECT_THAT(TakeSteps(), ElementsAre("a start", "b start", "a update", "b update"));

    a->SetActive(false);
    // Switches c on while its parent is hidden, so nothing is heard from it yet.
    a->Child("c")->SetActive(true);
    Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable", "b disable"));

    a->Child("b")->Get<Witness>()->SetEnabled(false);
    a->SetActive(true);
    Step();
    // b is silent because its component is switched off, though its object is shown again. a is
    // enabled a second time but neither woken nor started again, while c goes through all three
    // for the first time.
    EXPECT_THAT(TakeSteps(), ElementsAre("a enable", "c awake", "c enable", "c start", "a update", "c update"));
}

TEST_F(SceneTest, AFrameRunsItsPartsInOrder) {
    Object::Create("diarist")->Add<Diarist>();
    Step();
    TakeSteps();
    Step();
    // w is made during update and wakes on the spot. Its start still falls in this frame, ahead of
    // the late step, but it has no update until the next.
    EXPECT_THAT(TakeSteps(), ElementsAre("fixed", "fixed routine", "update", "w awake", "w enable", "tween", "routine",
                                         "w start", "late", "end of frame", "disable", "destroy"));
}

TEST_F(SceneTest, AClassIsSteppedOnlyInTheStepsItOverridesPublicOrNot) {
    EXPECT_TRUE(ComponentType::Of<Diarist>().hasLateUpdate);
    EXPECT_FALSE(ComponentType::Of<Witness>().hasLateUpdate);
    EXPECT_FALSE(ComponentType::Of<Witness>().hasFixedUpdate);
    // EarlyWitness overrides nothing itself, so the flag has to count what it inherits from
    // Witness.
    EXPECT_TRUE(ComponentType::Of<EarlyWitness>().hasUpdate);
    EXPECT_TRUE(ComponentType::Of<Hermit>().hasUpdate);
    EXPECT_FALSE(ComponentType::Of<Hermit>().hasLateUpdate);
}

TEST_F(SceneTest, ReparentingIsSilentUnlessItHides) {
    const Ref<Object> a = Build("{name: a, Witness: }");
    const Ref<Object> places = Build("children: [{name: shown}, {name: hidden, active: false}]");
    TakeSteps();
    a->SetParent(places->Child("shown"));
    EXPECT_THAT(TakeSteps(), IsEmpty());
    a->SetParent(places->Child("hidden"));
    EXPECT_THAT(TakeSteps(), ElementsAre("a disable"));
    // IsActive tells of the object's own switch, which is still on, although its new parent hides
    // it. The search by type goes by what is shown and so finds nothing.
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(Scene::Find("hidden/a"), a);
    EXPECT_FALSE(Scene::FindFirst<Witness>());
}

TEST_F(SceneTest, DestructionIsDeferredRepeatableAndEmptiesRefs) {
    const Ref<Object> a = Build("{name: a, Witness: , children: [{name: b, Witness: }]}");
    const Ref<Witness> b = a->Child("b")->Get<Witness>();
    Step();
    TakeSteps();
    a->Destroy();
    a->Destroy();
    b->object->Destroy();
    // The refs hold until the end of the frame, and both objects still get the update of the
    // coming step.
    EXPECT_TRUE(b);
    Step();
    // Both are disabled before either is destroyed, and each step comes once, although a was asked
    // twice and b goes both by its own request and with its parent.
    EXPECT_THAT(TakeSteps(), ElementsAre("a update", "b update", "a disable", "b disable", "a destroy", "b destroy"));

    // Should the newcomer take the place that the old objects left, their refs must still read as
    // empty and not lead to the successor.
    Build("{name: successor, Witness: }");
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_THROW(b->Name(), std::logic_error);
}

TEST_F(SceneTest, AnythingMayDestroyItselfFromItsOwnHandlers) {
    for (const char* when : {"enable", "update", "disable"}) {
        const Ref<Object> toy = Object::Create("toy");
        // Hidden first, so that when is set before OnEnable can run; on a shown object Add would
        // enable the component while when is still empty.
        toy->SetActive(false);
        toy->Add<Quitter>()->when = when;
        toy->SetActive(true);
        Step();
        // The "disable" round needs this push to reach its handler. The check guards the rounds in
        // which the toy is already gone, as calling through an empty ref throws.
        if (toy) toy->SetActive(false);
        Step();
        EXPECT_FALSE(toy) << when;
    }
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, ADelayedDestructionWaitsAndTheSoonerRequestWins) {
    const Ref<Object> later = Object::Create("later"), sooner = Object::Create("sooner");
    later->Destroy(0.5f);
    sooner->Destroy(2);
    sooner->Destroy(0.2f);
    later->Destroy(3);
    const Ref<Witness> part = Object::Create("kept")->Add<Witness>();
    part->DestroyComponent();
    // The nearest time counts, whichever was asked for first. At 0.3 seconds sooner is past its
    // 0.2 and later still short of its 0.5; the second wait brings it to 0.6.
    Wait(0.3f);
    EXPECT_FALSE(sooner);
    EXPECT_TRUE(later);
    EXPECT_FALSE(part);
    EXPECT_TRUE(Scene::Find("kept"));
    Wait(0.3f);
    EXPECT_FALSE(later);
}

TEST_F(SceneTest, LoadingKeepsWhatAsksAndWakesInComponentOrder) {
    Write("Scenes/Next.yaml", "children: [{name: late, Witness: }, {name: early, EarlyWitness: }]");
    const Ref<Object> old = Object::Create("old"), kept = Object::Create("kept");
    kept->KeepAcrossScenes();
    Scene::Load("Next");
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_THAT(TakeSteps(), ElementsAre("early awake", "early enable", "late awake", "late enable"));
    Quit();
    // The end runs the other way round from waking: late goes before early, and both are disabled
    // before either is destroyed.
    EXPECT_THAT(TakeSteps(), ElementsAre("late disable", "early disable", "late destroy", "early destroy"));
}

TEST_F(SceneTest, AFaultIsLoggedWithItsPathAndTheFrameGoesOn) {
    struct Clumsy : Component {
        void Update() override { Child("missing")->Destroy(); }
    };
    Object::Create("toy", Object::Create("room"))->Add<Clumsy>();
    Build("{name: a, Witness: }");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("room/toy")));
    EXPECT_EQ(TakeSteps().back(), "a update");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAnyScale) {
    for (const char* parent :
         {"{at: [3, 4, 5], angle: 30, scale: 2}", "{angle: 70, scale: [-1, 1]}", "{scale: 0.01}"}) {
        // The child one unit along x marks a tip whose place depends on the toy's position, angle
        // and scale, so one distance checks all three.
        const Ref<Object> toy = Build("{at: [1, 2, -6], angle: -20, scale: 1.2, children: [{at: [1, 0]}]}");
        const Vec3 tip = toy->Child(0)->Position();
        toy->SetParent(Build(parent));
        EXPECT_NEAR((toy->Child(0)->Position() - tip).Length(), 0, 1e-4) << parent;
        // Angles are read from 0 to below 360, so -20 comes back as 340.
        EXPECT_NEAR(toy->Angle(), 340, 1e-3) << parent;
    }
    const Ref<Object> toy = Build("{at: [1, 2]}"), flat = Build("{scale: 0}");
    // Under a scale of 0 each local position lands on the same point, so no local position could
    // reach 5, 5, 5. The move is dropped, and the old 1, 2 shows again at scale 1.
    toy->SetParent(flat);
    toy->SetPosition({5, 5, 5});
    flat->SetLocalScale(1);
    EXPECT_EQ(toy->Position(), Vec3(1, 2, 0));
}

TEST_F(SceneTest, AnglesReadBackExactlyAndFlatScalesGiveNoNaN) {
    const Ref<Object> toy = Object::Create("toy");
    for (const auto& [given, read] :
         {std::pair{-90.f, 270.f}, {360.f, 0.f}, {725.f, 5.f}, {-0.f, 0.f}, {359.5f, 359.5f}, {123.4f, 123.4f}}) {
        // Whole turns are taken off: 725 - 2 * 360 = 5. The comparison is exact, so an angle
        // already in range must come back unrounded.
        toy->SetLocalAngle(given);
        EXPECT_EQ(toy->LocalAngle(), read) << given;
        EXPECT_EQ(toy->Angle(), read) << given;
    }
    const Ref<Object> child = Object::Create("child", toy);
    // Three of these scales flatten at least one axis, where undoing the parent's scale by plain
    // division would divide by zero.
    for (const Vec3 scale : {Vec3(0, 1, 1), Vec3(-1, 0, 1), Vec3(-2, -3, 1), Vec3::All(0)}) {
        toy->SetLocalScale(scale);
        child->SetPosition({1, 2, 3});
        child->SetAngle(30);
        child->SetWorldScale(Vec3::All(2));
        for (const float value : {child->XY().x, child->XY().y, child->Angle(), child->WorldScale().x,
                                  child->LocalPosition().x, child->LocalScale().y, child->ToLocal(Vec2(1, 1)).x}) {
            EXPECT_FALSE(std::isnan(value)) << scale.x << "," << scale.y;
        }
    }
}

TEST_F(SceneTest, NamesFindHiddenObjectsTypesAndTagsOnlyShownOnes) {
    const Ref<Object> shelf = Build(R"(
name: 书架
children:
  - {name: 小熊, active: false, Witness: , children: [{name: ball}]}
  - {name: doll, Witness: }
  - {name: box}
)");
    shelf->Child("小熊")->tag = shelf->Child("doll")->tag = "toy";
    EXPECT_EQ(Scene::Find("书架/小熊/ball"), shelf->Find("ball"));
    EXPECT_EQ(Scene::Find("小熊"), shelf->Child("小熊"));
    // The bear has both the component and the tag, but it is hidden, so only the doll is found.
    EXPECT_THAT(Scene::FindAll<Witness>(), ElementsAre(shelf->Child("doll")->Get<Witness>()));
    EXPECT_THAT(Scene::FindTagged("toy"), ElementsAre(shelf->Child("doll")));

    shelf->Child("小熊")->SetParent(shelf->Child("box"));
    // The parent stays the same, yet the doll goes behind its siblings: doll, box becomes box,
    // doll.
    shelf->Child("doll")->SetParent(shelf);
    EXPECT_EQ(Scene::Find("书架/box/小熊/ball"), shelf->Find("ball"));
    EXPECT_EQ(shelf->Child(0)->name, "box");
    EXPECT_EQ(shelf->Child(1)->name, "doll");
}

}  // namespace
