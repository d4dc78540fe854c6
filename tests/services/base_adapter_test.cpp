/*
 * Drives a list adapter through its reload kinds and checks which views it makes, keeps, binds and
 * drops. The fixture wires the adapter's callbacks to `bound` and `finished`; a test calls Init,
 * lets frames pass where the work is spread over them, and compares those records with the view
 * list and the names of the child objects. Tests pass the same Note objects to a second Init when
 * an item is to count as unchanged.
 */
#include "services/promotion/base_adapter.h"

#include <gmock/gmock.h>

#include "play/play_test.h"

namespace {

using namespace BaseAdapt;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// A record without an `==` of its own: the same item only when it is the same object.
struct Note {
    int number;
};

struct ListAdapter : PlayTest {
    Ref<BaseAdapter> adapter = Object::Create("List")->Add<BaseAdapter>();
    /// The places bound, in order, and the numbers of the items bound there.
    std::vector<std::pair<int, int>> bound;
    int finished = 0;

    ListAdapter() {
        // The factory is a shared static slot. While it is empty, Init makes no views, so the
        // fixture fills it before each test.
        BaseAdapter::CoroutineFactory() = adapter;
        adapter->adaptView = Template::Load("promotion/app_icon");
        // Each bind is recorded, so a test can tell a view that was bound again from one that was
        // merely kept.
        adapter->callback = {adapter, [this](const Ref<Object>&, const ListItem& item, int position) {
                                 bound.emplace_back(position, item.As<Note>()->number);
                             }};
        adapter->CreateInstanceFinishHandle = {adapter, [this] { ++finished; }};
    }

    static std::vector<ListItem> Notes(int count) {
        std::vector<ListItem> notes;
        notes.reserve(count);
        // Every call makes new objects, so the items of two calls never count as the same, even
        // where their numbers agree.
        for (int number = 0; number < count; ++number) notes.emplace_back(std::make_shared<Note>(number));
        return notes;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Ref<Object>& view : adapter->object->ChildList()) names.push_back(view->name);
        return names;
    }

    static std::vector<std::string> ItemNames(int count) {
        std::vector<std::string> names;
        names.reserve(count);
        for (int place = 0; place < count; ++place) names.push_back("item_" + std::to_string(place));
        return names;
    }
};

TEST_F(ListAdapter, AClearReloadMakesItsViewsAtItsPace) {
    struct Case {
        CreateType type;
        int rate;
        std::vector<int> viewsByFrame;  // After Init, then after each later frame.
    };
    // At rate 10 the first batch stops at 9, the next adds ten to make 19, and the last adds the
    // six that are left. Immediately ignores the rate and makes all 25 within Init. At rate 1 the
    // first batch still makes one view.
    for (const Case& test : {Case{CreateType::Constantly, 10, {9, 19, 25}}, Case{CreateType::Immediately, 10, {25}},
                             Case{CreateType::Constantly, 1, {1, 2, 3}}}) {
        adapter->type = test.type;
        adapter->rate = test.rate;
        bound.clear();
        finished = 0;
        adapter->Init(Notes(25), AdapterReloadType::Clear);
        EXPECT_EQ(finished, 0) << "the end of the frame is still to come";
        // The check comes before the wait, so the first number is what Init itself made before any
        // frame passed.
        for (const int views : test.viewsByFrame) {
            EXPECT_EQ(adapter->viewList.size(), size_t(views)) << test.rate;
            WaitFrames(1);
        }
        // The case at rate 1 is left at 3 of its 25 views, so it has no finish to check. It stands
        // last, so no later Init meets its unfinished work.
        if (test.viewsByFrame.back() == 25) {
            EXPECT_EQ(finished, 1) << "at the end of the frame of the last view";
            EXPECT_THAT(Names(), ElementsAreArray(ItemNames(25)));
            EXPECT_EQ(bound.front(), std::pair(0, 0));
            EXPECT_EQ(bound.back(), std::pair(24, 24));
        }
    }
}

TEST_F(ListAdapter, AClearReloadOfNothingLeavesNoViewAndStillFinishes) {
    adapter->Init(Notes(3), AdapterReloadType::Clear);
    WaitFrames(1);
    adapter->Init({}, AdapterReloadType::Clear);
    EXPECT_THAT(adapter->viewList, IsEmpty());
    EXPECT_EQ(adapter->object->ChildCount(), 0);
    // This 1 is from the first reload. The empty one reports its own finish a frame later, which
    // makes it 2.
    EXPECT_EQ(finished, 1);
    WaitFrames(1);
    EXPECT_EQ(finished, 2);
}

TEST_F(ListAdapter, ARemoveReloadDropsJustTheViewsOfTheItemsThatWent) {
    std::vector<ListItem> notes = Notes(5);
    adapter->Init(notes, AdapterReloadType::Clear);
    const std::vector<Ref<Object>> views = adapter->viewList;
    // Takes out the items at places 1 and 2, so those at 0, 3 and 4 stay.
    notes.erase(notes.begin() + 1, notes.begin() + 3);
    adapter->Init(notes, AdapterReloadType::Remove);
    EXPECT_THAT(adapter->viewList, ElementsAre(views[0], views[3], views[4]));
    // The kept views are renamed by their new places: the one that was item_3 is now item_1, and
    // item_4 is item_2.
    EXPECT_THAT(Names(), ElementsAreArray(ItemNames(3)));
    WaitFrames(1);
    // A Ref turns false once its object is destroyed, which has happened by the next frame.
    EXPECT_FALSE(views[1]);
    EXPECT_FALSE(views[2]);
}

TEST_F(ListAdapter, AnAddReloadMakesViewsOnlyForNewItems) {
    std::vector<ListItem> notes = Notes(2);
    adapter->Init(notes, AdapterReloadType::Add);
    EXPECT_EQ(bound, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}})) << "without a last list, every item is new";
    bound.clear();
    // The new note takes place 1 and pushes the old second note to place 2. That note keeps its
    // view and is not bound again, so {1, 7} is the only bind.
    notes.insert(notes.begin() + 1, std::make_shared<Note>(7));
    adapter->Init(notes, AdapterReloadType::Add);
    EXPECT_EQ(bound, (std::vector<std::pair<int, int>>{{1, 7}}));
    EXPECT_EQ(adapter->viewList.size(), 3u);
    EXPECT_THAT(Names(), ElementsAreArray(ItemNames(3)));
}

TEST_F(ListAdapter, AModifyReloadBindsOnlyWhatChanged) {
    std::vector<ListItem> notes = Notes(3);
    adapter->Init(notes, AdapterReloadType::Clear);
    const std::vector<Ref<Object>> views = adapter->viewList;
    bound.clear();
    adapter->Init(notes, AdapterReloadType::Modify);
    EXPECT_THAT(bound, IsEmpty());
    // A note with the same number is another item all the same; numbers compare by their own ==.
    notes[2] = std::make_shared<Note>(2);
    adapter->Init(notes, AdapterReloadType::Modify);
    EXPECT_EQ(bound, (std::vector<std::pair<int, int>>{{2, 2}}));
    // The changed item was bound to the view already at its place; no view was made anew.
    EXPECT_EQ(adapter->viewList, views);
    EXPECT_EQ(ListItem(std::make_shared<int>(4)), ListItem(std::make_shared<int>(4)));
}

TEST_F(ListAdapter, AKeyWithoutATemplateLeavesNoGapInTheList) {
    std::vector<std::pair<std::string, int>> made;
    adapter->aType = AdapterType::Multiple;
    adapter->adapterKeys = {"icon"};
    adapter->adapterValues = {Template::Load("promotion/app_icon")};
    adapter->multiCallback = {adapter, [&made](const std::string& key, const Ref<Object>&, const ListItem&,
                                               int position) { made.emplace_back(key, position); }};
    // The key "nothing" is not among adapterKeys, so its item is passed over and the third item
    // gets position 1 instead of 2.
    adapter->Init(Notes(3), {"icon", "nothing", "icon"}, AdapterReloadType::Clear);
    EXPECT_EQ(made, (std::vector<std::pair<std::string, int>>{{"icon", 0}, {"icon", 1}}));
    EXPECT_THAT(Names(), ElementsAre("item_0", "item_1"));
}

TEST_F(ListAdapter, DoesNothingWithoutWhatItNeeds) {
    BaseAdapter::CoroutineFactory() = {};
    adapter->Init(Notes(3), AdapterReloadType::Clear);
    EXPECT_THAT(adapter->viewList, IsEmpty());
    ASSERT_TRUE(adapter->lastDataList);
    EXPECT_EQ(adapter->lastDataList->size(), 3u) << "the last list is kept all the same";

    BaseAdapter::CoroutineFactory() = adapter;
    adapter->callback = {};
    adapter->Init(Notes(2), AdapterReloadType::Clear);
    // Without a callback not even the list is kept: it still holds the three notes from before,
    // not the two passed here.
    EXPECT_EQ(adapter->lastDataList->size(), 3u);
    EXPECT_THAT(adapter->viewList, IsEmpty());
}

}  // namespace
