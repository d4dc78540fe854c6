/*
 * Builds objects from YAML templates and checks parameters, overrides, references, events wired by
 * name, copies, error messages and loading over frames. The lamp components describe their fields
 * and one operation to the engine, and the fixture writes a lamp template that the tests then use
 * by name. A faulty text still gives an object, and its fault is read back from the logged errors.
 */
#include "engine/content/load_request.h"
#include "support/engine_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

NAMED_ENUM(Glow, dim, warm = 5, bright);

class TestLamp : public Component {
public:
    Ref<Object> bulb;
    Glow glow = Glow::dim;
    std::vector<float> steps;
    int watts = 0;
    Event<> switched;

    // Gives the value that holds where a file names none: the plain lamp keeps 40, while the tall
    // one sets 60 over it.
    void Reset() override { watts = 40; }
    void Describe(Fields& fields) override {
        // Names the fields that YAML may set, in the order in which they are written out again.
        // AddWatts becomes something an event can call by name.
        FIELDS(bulb, glow, steps, watts, switched);
        OPERATION(AddWatts);
    }
    void AddWatts(int more) { watts += more; }
};
class TestFloorLamp : public TestLamp {};

REGISTER(TestLamp);
REGISTER(TestFloorLamp);

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        // The params are defaults that a use may replace through its with. Size 1 gives a child
        // called Shade1 with its bulb 1 up, and the lamp finds that bulb by name two levels down.
        Write("lamp.yaml", R"(
params: {glow: warm, size: 1}
TestLamp: {bulb: Bulb, glow: $glow, steps: [1, 2], switched: {call: TestLamp.AddWatts, with: 5}}
children:
  - {name: Shade$size, children: [{name: Bulb, at: [0, $size]}]}
  - {name: Cord}
)");
    }
};

TEST_F(TemplateTest, UseNestsAndOverrides) {
    const Ref<Object> room = Build(R"(
children:
  - {use: lamp, stand: [2, -3]}
  - use: lamp
    name: Tall
    with: {glow: bright, size: 3}
    retype: {TestLamp: TestFloorLamp}
    TestFloorLamp: {watts: 60}
    patch: {Shade3/Bulb: {active: false}, Cord: none}
)");
    const Ref<TestLamp> plain = room->Child("lamp")->Get<TestLamp>(), tall = room->Child("Tall")->Get<TestFloorLamp>();
    // stand sets the depth along with the height: [2, -3] puts the lamp at 2, -3, -3, and the bulb
    // hangs 1 above it.
    EXPECT_EQ(plain->bulb->Position(), Vec3(2, -2, -3));
    EXPECT_EQ(plain->watts, 40);
    EXPECT_EQ(Fields::Of(*tall).Write().ToJson(),
              R"({"bulb":"built1/Tall/Shade3/Bulb","glow":"bright","steps":[1,2],"watts":60,"switched":1})");
    EXPECT_FALSE(tall->bulb->IsActive());
    EXPECT_FALSE(tall->Child("Cord"));
}

TEST_F(TemplateTest, ACopyIsWiredToItselfAndLeavesRunTimeListenersBehind) {
    const Ref<TestLamp> lamp = Build("use: lamp")->Get<TestLamp>();
    lamp->watts = 10;
    // Added in code and not by the template, so it must stay behind; if the copy had it, calling
    // its event would fail the test.
    lamp->switched.Add(lamp, [] { ADD_FAILURE(); });
    const Ref<TestLamp> copy = lamp->object->Copy()->Get<TestLamp>();
    copy->switched();
    // The wired call reaches the copy alone: 10 + 5 = 15.
    EXPECT_EQ(copy->watts, 15);
    EXPECT_EQ(lamp->watts, 10);
    EXPECT_EQ(copy->bulb, copy->Find("Bulb"));
}

TEST_F(TemplateTest, EachFaultGivesOneMessageWithFileAndLine) {
    Write("loop.yaml", "name: x\nchildren: [{use: loop}]");
    const std::pair<std::string, std::string> cases[] = {
        {"TestLump: {}", "'TestLump'"},
        {"TestLamp: {wats: 1}", "no field 'wats'"},
        {"TestLamp: {watts: many}", "whole number"},
        {"TestLamp: {glow: pink}", "'pink' is no Glow"},
        {"TestLamp: {bulb: Nowhere}", "no object 'Nowhere'"},
        {"TestLamp: {switched: {call: TestLamp.Fly}}", "no operation 'Fly'"},
        {"AudioSource: {clip: Sounds/hum}", "there is no clip 'Sounds/hum'"},
        {"children: [{use: nothing}]", "no template 'nothing'"},
        {"children: [{use: lamp, with: {colour: red}}]", "no parameter 'colour'"},
        {"children: [{use: loop}]", "using itself"},
        {"at: [1, 2]]", ""},
        {"name: again", "given twice"},
        {"layer: 32", "from 0 to 31"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_TRUE(Build("name: x\n" + line));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(message)))) << line;
    }
}

TEST_F(TemplateTest, ARequestLoadsOverFramesAndALateCompletionStillRuns) {
    const Ref<LoadRequest> request = LoadRequest::ForTemplate("lamp");
    int completions = 0;
    request->OnDone({request, [&] { ++completions; }});
    EXPECT_FALSE(request->IsDone());
    Step(10);
    // No frame passes between this and the count below, so a listener added after the end must be
    // called at once.
    request->OnDone({request, [&] { ++completions; }});
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(request->Result().Name(), "lamp");
}

}  // namespace
