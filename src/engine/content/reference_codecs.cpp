/*
 * Turns the names written in content into live objects, components and event listeners. For an
 * event, TargetOf finds the object or component that a binding means, and Bind wraps the call from
 * OperationOf in a listener. Names and arguments are resolved during reading, so a mistake fails
 * there with its place and not when the event is raised.
 */
#include <fmt/core.h>

#include "engine/base/strings.h"
#include "engine/content/field_codecs.h"

namespace {

/// The operation that `binding` names, bound to `target`: a component, or an object for "SetActive".
std::function<void()> OperationOf(Owner target, const Data& binding) {
    const Data call = binding.Require("call");
    if (const Ref<Object> object = target.As<Object>()) {
        return [object, active = binding.Require("with").Bool()] { object->SetActive(active); };
    }
    std::string_view name = call.Text();
    const std::string_view typeName = TakeUntil(name, '.');
    // A missing argument becomes a null placed at `call`, so that a fault in converting it still
    // has a file and line to show.
    const Data argument = binding["with"] ? binding["with"] : Data().WrittenAt(call);
    // The returned call holds the component and the converted argument, not the Fields, so it may
    // outlive this temporary.
    std::function<void()> operation = Fields::Of(*target.As<Component>()).BindOperation(name, argument);
    if (!operation) call.Fail(fmt::format("{} has no operation '{}'", typeName, name));
    return operation;
}

// The function is tied to one target, so a copied event cannot share it. `rebind` makes a new
// listener from the same binding, with a `rebind` of its own, so copies can be copied in turn.
std::shared_ptr<const Listener> Bind(Owner target, const Data& binding) {
    return std::make_shared<const Listener>(Listener{
        .owner = target,
        .function = [operation = OperationOf(target, binding)](const void*) { operation(); },
        .rebind = [binding](Owner copy) { return Bind(copy, binding); },
    });
}

Owner TargetOf(const Data& binding, Ref<Object> holder) {
    binding.AllowOnly({"on", "call", "with"});
    const Ref<Object> object = binding["on"] ? ResolveObject(binding["on"], holder) : holder;
    const Data call = binding.Require("call");
    if (call.Is("SetActive")) return object;

    std::string_view text = call.Text();
    const std::string_view typeName = TakeUntil(text, '.');
    const ComponentType* type = ComponentType::Find(typeName);
    const Ref<Component> component = type ? object->FirstOwn(type->includes) : nullptr;
    if (!component) call.Fail(fmt::format("'{}' has no component {}", object->name, typeName));
    return component;
}

}  // namespace

Ref<Object> ResolveObject(const Data& path, Ref<Object> holder) {
    if (!holder) path.Fail("an object cannot be named here");
    if (const Ref<Object> exact = holder->Child(path.Text())) return exact;

    std::string_view rest = path.Text();
    const std::string_view first = TakeUntil(rest, '/');
    // For "Door/Handle", each object from the holder upwards offers its child Door, then itself if
    // it has that name, then what Find gives. A Door without a Handle is passed over and the
    // search goes on.
    for (Ref<Object> scope = holder; scope; scope = scope->Parent()) {
        for (const Ref<Object>& start :
             {scope->Child(first), scope->name == first ? scope : nullptr, scope->Find(first)}) {
            if (const Ref<Object> found = start ? start->Child(rest) : nullptr) return found;
        }
    }
    path.Fail(fmt::format("there is no object '{}' near '{}'", path.Text(), holder->name));
}

Ref<Component> ResolveComponent(const Data& path, Ref<Object> holder, ComponentTest test, const std::type_info& type) {
    const Ref<Component> component = ResolveObject(path, holder)->FirstOwn(test);
    if (!component) path.Fail(fmt::format("'{}' has no {}", path.Text(), TypeName(type)));
    return component;
}

Data WriteReference(Ref<SceneEntity> target) {
    return target ? Data::OfText(target->Path()) : Data();
}

void EventCodec::Read(const Data& data, EventBase& event, Ref<Object> holder) {
    // A single binding is treated as a list of one. Listeners are appended, so reading does not
    // replace those already there.
    for (const Data& binding : data.IsList() ? data.Items() : std::span(&data, 1)) {
        event.Append(Bind(TargetOf(binding, holder), binding));
    }
}

Data EventCodec::Write(const EventBase& event) {
    return Data::OfNumber(event.LiveListeners().size());
}

void EventCodec::Copy(const EventBase& from, EventBase& to, const Redirects& redirects) {
    for (const auto& listener : from.LiveListeners()) {
        // A listener without `rebind` is not carried over. An owner outside the copied subtree
        // redirects to itself, so the copy then calls the same target as the original.
        if (listener->rebind) to.Append(listener->rebind(redirects.For(listener->owner)));
    }
}
