#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/named_enum.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace BaseAdapt {

NAMED_ENUM(AdapterReloadType, Clear = 1, Add = 2, Remove = 3, Modify = 4);
NAMED_ENUM(AdapterType, Single = 0, Multiple = 1);
NAMED_ENUM(CreateType, Constantly = 1, Immediately = 2);

/// One data item of a list. Two are the same item when their type's own `==` says so, and otherwise when they are
/// the very same object.
class ListItem {
public:
    ListItem() = default;
    template <class T>
    ListItem(std::shared_ptr<T> value) : value_(std::move(value)), same_(&Same<T>) {}

    template <class T>
    std::shared_ptr<T> As() const {
        return std::static_pointer_cast<T>(value_);
    }
    bool operator==(const ListItem& other) const {
        if (!value_ || !other.value_) return value_ == other.value_;
        return same_(value_.get(), other.value_.get());
    }

private:
    template <class T>
    static bool Same(const void* one, const void* other) {
        if constexpr (std::equality_comparable<T>) {
            return *static_cast<const T*>(one) == *static_cast<const T*>(other);
        } else {
            return one == other;
        }
    }

    std::shared_ptr<void> value_;
    bool (*same_)(const void*, const void*) = nullptr;
};

/// Fills a new view from the item shown at `position`, counted from 0.
using ViewDataBindingCallback = CallBack<Ref<Object>, ListItem, int>;
/// The same for a list with a template for each key.
using ViewDataBindingMultiCallback = CallBack<std::string, Ref<Object>, ListItem, int>;

/// Turns a list of data items into one view each, made from a template, in order, under its own object (a list's
/// content). It keeps the list of its last reload, so that the next can add only the new items, drop the views of
/// those that went, or bind changed ones anew. Views are named "item_0", "item_1" and on, by their place.
class BaseAdapter : public Component {
public:
    /// The component that runs every adapter's creation; while there is none, no view is made.
    static Ref<Component>& CoroutineFactory();

    std::vector<Ref<Object>> viewList;
    /// None before the first reload.
    std::optional<std::vector<ListItem>> lastDataList;
    /// What the owner last gave `Init`, kept for it.
    std::vector<ListItem> curDataList;
    Template adaptView;
    std::vector<std::string> adapterKeys;
    std::vector<Template> adapterValues;
    CreateType type = CreateType::Immediately;
    AdapterType aType = AdapterType::Single;
    AdapterReloadType reloadType = AdapterReloadType::Clear;
    /// In the paced form, a frame passes after every `rate` views or so.
    int rate = 10;
    ViewDataBindingCallback callback;
    ViewDataBindingMultiCallback multiCallback;
    CallBack<> CreateInstanceFinishHandle;
    /// The template key of each place, in the form with several templates.
    std::vector<std::string> objKeys;
    /// The changes of the current reload: place and item, in the order they were found.
    std::vector<std::pair<int, ListItem>> modifyList;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

    /// Shows `objList` through `callback` and `adaptView`; does nothing without them.
    void Init(const std::vector<ListItem>& objList, AdapterReloadType _reloadType);
    /// The same with a template for each item, by the key at its place in `keys`.
    void Init(const std::vector<ListItem>& objList, const std::vector<std::string>& keys,
              AdapterReloadType _reloadType);
    void Reload(const std::vector<ListItem>& newDataList);
    void ClearView(AdapterReloadType loadType);
    /// Names every child "item_" and its place among its siblings.
    void ResortItemName();
    void CreateOneInstance(int index, const ListItem& t);
    /// A key without a template makes nothing.
    void CreateOneInstance(const std::string& key, int index, const ListItem& t);

private:
    Routine CreateInstance(AdapterReloadType mode, std::vector<std::pair<int, ListItem>> changes, int lastCount);
    /// Where a view for `index` goes: there, or at the end when that lies beyond it.
    int InsertPlace(int index) const;
    Ref<Object> Place(const Template& view, int at);
    void Rebind(int position, const ListItem& item);
    void Unmake(Ref<Object> view);

    RoutineHandle creating_;
};

}  // namespace BaseAdapt
