/*
 * Keeps a row of views in step with a list of data items. Init checks that its form has what it
 * needs and calls Reload, which compares the new list with `lastDataList` and either removes views
 * itself or notes places and items in `modifyList`. CreateInstance then runs as a routine on the
 * shared factory component, makes or rebinds the views, renames them and reports the finish.
 * Throughout, `viewList` holds the views by place.
 */
#include "services/promotion/base_adapter.h"

#include <algorithm>

using BaseAdapt::BaseAdapter;

REGISTER(BaseAdapter);

namespace BaseAdapt {

Ref<Component>& BaseAdapter::CoroutineFactory() {
    struct Factory {
        Ref<Component> component;
    };
    // PerRun is given nothing but a type, so the local struct keeps this reference apart from any
    // other Ref<Component> held that way.
    return PerRun<Factory>().component;
}

void BaseAdapter::Describe(Fields& fields) {
    FIELDS(adaptView, adapterKeys, adapterValues, type, aType, rate);
}

void BaseAdapter::Check(Problems& problems) const {
    // CreateInstance takes a remainder by `rate`, which zero would make undefined.
    problems.Require(rate >= 1, "needs a rate of at least 1");
    problems.Require(adapterKeys.size() == adapterValues.size(), "needs a template for each of its keys");
}

void BaseAdapter::Init(const std::vector<ListItem>& objList, AdapterReloadType _reloadType) {
    if (!callback || !adaptView) return;
    curDataList = objList;
    reloadType = _reloadType;
    Reload(objList);
}

void BaseAdapter::Init(const std::vector<ListItem>& objList, const std::vector<std::string>& keys,
                       AdapterReloadType _reloadType) {
    // Later steps choose the callback by `aType`, not by which Init ran, so `aType` must be
    // Multiple for this form and Single for the other.
    if (!multiCallback || keys.empty() || adapterKeys.empty() || adapterKeys.size() != adapterValues.size()) return;
    objKeys = keys;
    curDataList = objList;
    reloadType = _reloadType;
    Reload(objList);
}

void BaseAdapter::Reload(const std::vector<ListItem>& newDataList) {
    const std::vector<ListItem> none;
    const std::vector<ListItem>& last = lastDataList ? *lastDataList : none;
    const auto isIn = [](const ListItem& item, const std::vector<ListItem>& list) {
        return std::ranges::find(list, item) != list.end();
    };
    modifyList.clear();
    switch (reloadType) {
        case AdapterReloadType::Clear:
            for (const Ref<Object>& view : std::exchange(viewList, {})) Unmake(view);
            for (int position = 0; position < int(newDataList.size()); ++position) {
                modifyList.emplace_back(position, newDataList[position]);
            }
            break;
        case AdapterReloadType::Add:
            for (int position = 0; position < int(newDataList.size()); ++position) {
                // Compares by item, not by place: going from A, B to A, C, B notes only C at place
                // 1. An item equal to an old one counts as present, even a second copy.
                if (!isIn(newDataList[position], last)) modifyList.emplace_back(position, newDataList[position]);
            }
            break;
        case AdapterReloadType::Remove:
            // Old items and views pair up by their places before anything goes.
            for (int position = std::min(int(last.size()), int(viewList.size())) - 1; position >= 0; --position) {
                if (isIn(last[position], newDataList)) continue;
                Unmake(viewList[position]);
                // Walking from the back means this erase shifts only places already checked.
                viewList.erase(viewList.begin() + position);
            }
            break;
        case AdapterReloadType::Modify:
            for (int position = 0; position < int(newDataList.size()); ++position) {
                // Compares place by place, so an item that merely moved counts as changed at its
                // new place.
                if (position >= int(last.size()) || !(newDataList[position] == last[position])) {
                    modifyList.emplace_back(position, newDataList[position]);
                }
            }
            break;
    }
    if (const Ref<Component> factory = CoroutineFactory()) {
        // A reload takes over from one that is still making views.
        creating_.Stop();
        // The routine gets its own copy of the changes, because it can outlast this call and the
        // next reload clears `modifyList`. It runs for Remove too, with no changes, for the
        // renaming and the finish call.
        creating_ = factory->Run(CreateInstance(reloadType, modifyList, int(last.size())));
    }
    // Must come after the last use of `last`, which refers into this very list.
    lastDataList = newDataList;
}

void BaseAdapter::ClearView(AdapterReloadType loadType) {
    reloadType = loadType;
    // In the other modes the call only stores the mode.
    if (loadType != AdapterReloadType::Clear) return;
    for (const Ref<Object>& view : std::exchange(viewList, {})) Unmake(view);
}

void BaseAdapter::ResortItemName() {
    for (const Ref<Object>& child : object->Children()) child->name = "item_" + std::to_string(child->SiblingIndex());
}

void BaseAdapter::CreateOneInstance(int index, const ListItem& t) {
    const int at = InsertPlace(index);
    callback(Place(adaptView, at), t, at);
}

void BaseAdapter::CreateOneInstance(const std::string& key, int index, const ListItem& t) {
    const auto found = std::ranges::find(adapterKeys, key);
    if (found == adapterKeys.end()) return;
    const int at = InsertPlace(index);
    multiCallback(key, Place(adapterValues[found - adapterKeys.begin()], at), t, at);
}

Routine BaseAdapter::CreateInstance(AdapterReloadType mode, std::vector<std::pair<int, ListItem>> changes,
                                    int lastCount) {
    const bool paced = type != CreateType::Immediately;
    int counter = 0;
    const auto create = [&](int position, const ListItem& item) {
        if (aType == AdapterType::Single) {
            CreateOneInstance(position, item);
        } else if (position < int(objKeys.size())) {
            CreateOneInstance(objKeys[position], position, item);
        }
    };
    const auto pace = [&] {
        ++counter;
        // With a rate of 10 the pauses follow views 9, 19, 29 and so on; with a rate of 1, every
        // view. The count goes up even when nothing is paced, since the Clear branch takes its
        // places from it.
        return paced && counter % rate == rate - 1;
    };
    if (mode == AdapterReloadType::Clear) {
        for (const auto& [position, item] : changes) {
            create(counter, item);
            if (pace()) co_await NextFrame();
        }
    } else if (mode == AdapterReloadType::Add) {
        auto next = changes.begin();
        // Changes come in rising places, and each insert pushes later views along, so every new
        // one lands where it belongs. From A, B to X, A, Y, B, the changes are X at 0 and Y at 2:
        // the views become X, A, B and then X, A, Y, B.
        for (int position = 0; position < lastCount + int(changes.size()) && next != changes.end(); ++position) {
            if (next->first != position) continue;
            create(position, next->second);
            ++next;
            if (pace()) co_await NextFrame();
        }
    } else if (mode == AdapterReloadType::Modify) {
        for (const auto& [position, item] : changes) Rebind(position, item);
    }
    // Each insert moves the views behind it, so names given in Place can be out of date by now.
    ResortItemName();
    co_await EndOfFrame();
    CreateInstanceFinishHandle();
}

int BaseAdapter::InsertPlace(int index) const {
    // A place past the end, left by a key that had no template, is the end.
    return std::clamp(index, 0, int(viewList.size()));
}

Ref<Object> BaseAdapter::Place(const Template& view, int at) {
    const Ref<Object> made = Instantiate(view, object);
    // `at` must lie between 0 and the size of the list, as InsertPlace ensures. The sibling index
    // follows it so that list and screen order agree.
    viewList.insert(viewList.begin() + at, made);
    made->SetSiblingIndex(at);
    made->SetLocalScale(1);
    made->SetLocalPosition({});
    made->name = "item_" + std::to_string(at);
    return made;
}

void BaseAdapter::Rebind(int position, const ListItem& item) {
    // A place without a view is passed over, so Modify makes no new views.
    if (position >= int(viewList.size())) return;
    if (aType == AdapterType::Single) {
        callback(viewList[position], item, position);
    } else if (position < int(objKeys.size())) {
        multiCallback(objKeys[position], viewList[position], item, position);
    }
}

// Leaves `viewList` alone; callers take the view out themselves.
void BaseAdapter::Unmake(Ref<Object> view) {
    // Out of the list at once, so that the names given this frame count only the views that stay.
    view->SetActive(false);
    view->SetParent({});
    view->Destroy();
}

}  // namespace BaseAdapt
