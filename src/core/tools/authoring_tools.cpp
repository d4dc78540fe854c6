/*
 * Small components that each do one job while content is being built, sharing no state. DrawGuides
 * and A1 act by themselves as their object starts up, while the others wait until the operation
 * named in their Describe is run. A1 and B222 remove themselves once they are done.
 */
#include "core/tools/authoring_tools.h"

#include "engine/graphics/line_renderer.h"
#include "engine/physics/collider.h"

REGISTER(DrawGuides, .role = Role::AuthoringAid);
REGISTER(A1, .role = Role::AuthoringAid);
REGISTER(B1, .role = Role::AuthoringAid);
REGISTER(B222, .role = Role::AuthoringAid);
REGISTER(Repos, .role = Role::AuthoringAid);
REGISTER(SelectObjData, .role = Role::AuthoringAid);

namespace {
// The reach is half a guide's length: the line runs from -50 to 50 along its axis, 100 units in
// all.
constexpr float kGuideReach = 50, kGuideWidth = 0.02f;
constexpr int kGuideOrder = 30000;
}  // namespace

void DrawGuides::Describe(Fields& fields) {
    FIELDS(color, isHorizontal);
}

void DrawGuides::Awake() {
    const Ref<LineRenderer> line = object->Add<LineRenderer>();
    const Vec2 end = isHorizontal ? Vec2(kGuideReach, 0) : Vec2(0, kGuideReach);
    line->points = {-end, end};
    line->width = kGuideWidth;
    line->color = color;
    line->order = kGuideOrder;
}

void A1::Describe(Fields& fields) {
    FIELDS(center, size);
}

void A1::Start() {
    const Ref<Collider> collider = object->GetOrAdd<Collider>();
    collider->offset = center.xy();
    collider->size = size.xy();
    DestroyComponent();
}

void B1::Describe(Fields& fields) {
    FIELDS(objs, className, fieldName, startEnumName);
    OPERATION(OnGUI1);
}

Data B1::Process(Ref<Component> processObj, std::string_view name) {
    return Fields::Of(*processObj).Write()[name];
}

void B1::OnGUI1() {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) throw std::invalid_argument("there is no component " + className);
    // The objects take consecutive numbers in the order of objs: from a start value of 5, the
    // first gets the name of 5 and the second that of 6, so the enumeration must have no gap
    // there.
    int number = names->ValueOf(startEnumName).value();
    for (const Ref<Object>& numbered : objs) {
        const Ref<Component> component = numbered->FirstOwn(type->includes);
        Data value = Data::OfText(names->NameOf(number++));
        if (const Data old = Process(component, fieldName); old.IsList()) {
            // The old entries are copied and written back with the new name at the end, so each
            // further run appends again.
            std::vector<Data> items(old.Items().begin(), old.Items().end());
            items.push_back(value);
            value = Data::OfList(std::move(items));
        }
        Fields::Of(*component).Read({Data::OfText(fieldName), value}, numbered, className);
    }
}

void B222::Describe(Fields& fields) {
    OPERATION(GetSR);
}

void B222::GetSR() {
    const std::vector<Ref<SpriteRenderer>> pictures = GetAllInChildren<SpriteRenderer>(Hidden::Include);
    LogDebug("{} sprite renderers", pictures.size());
    for (const Ref<SpriteRenderer>& picture : pictures) {
        if (picture->tiled || picture->size != Vec2()) LogDebug("{}", picture->Name());
    }
    DestroyComponent();
}

void Repos::Describe(Fields& fields) {
    FIELDS(asd);
    OPERATION(CreTouShi);
}

void Repos::CreTouShi() {
    if (!object->IsActive()) return;
    // The children wait under this object's parent while it moves, then return to it. The list is
    // taken beforehand, since the object has none of them left by then.
    const std::vector<Ref<Object>> children = Children();
    for (const Ref<Object>& child : children) child->SetParent(Parent());
    object->SetLocalPosition(asd);
    for (const Ref<Object>& child : children) child->SetParent(object);
}

void SelectObjData::Describe(Fields& fields) {
    FIELDS(JsonPosInfo);
    OPERATION(ReadAllPosData);
}

void SelectObjData::ReadAllPosData() {
    AllPosData.clear();
    const Data slots = Data::Load(JsonPosInfo).Require("skins").Require("default");
    for (const auto& [slot, pieces] : slots.Entries()) {
        // Only the piece named like its slot is read: slot "arm" comes from skins.default.arm.arm.
        const Data piece = pieces.Require(slot.Text());
        AllPosData[slot.Text()] = {piece["x"].Or(0.f), piece["y"].Or(0.f), piece["width"].Or(0.f),
                                   piece["height"].Or(0.f)};
    }
    LogDebug("---json位置信息读完了");
}
