#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/tintable.h"
#include "engine/tween/tween.h"

/// The object that a verb moves. A component stands for its object: `Scale(this, 1.2f, 0.1f)`.
class Moved : public Ref<Object> {
public:
    Moved(Ref<Object> object) : Ref(object) {}
    Moved(const Object* object) : Ref(object) {}
    Moved(const Component* component) : Ref(component->object) {}
    template <std::derived_from<Component> T>
    Moved(const Ref<T>& component) : Ref(component->object) {}
};

/// What a verb colours: a renderer, text or image, or else the one on the given object or beside the given component.
class Tinted : public Ref<Tintable> {
public:
    template <class T>
    Tinted(const Ref<T>& target) : Tinted(&*target) {}
    template <class T>
    Tinted(const T* target) {
        // The check takes the two branches of one instantiation for twins.
        if constexpr (std::derived_from<T, Tintable>) {  // NOLINT(bugprone-branch-clone)
            Ref::operator=(Ref(target));
        } else {
            Ref::operator=(target->template Get<Tintable>());
        }
    }
};

// A Vec2 leaves z alone.
Tween Move(Moved object, Vec3 to, float seconds);
Tween Move(Moved object, Vec2 to, float seconds);
Tween MoveX(Moved object, float to, float seconds);
Tween MoveY(Moved object, float to, float seconds);
Tween MoveZ(Moved object, float to, float seconds);
Tween MoveLocal(Moved object, Vec3 to, float seconds);
Tween MoveLocal(Moved object, Vec2 to, float seconds);
Tween MoveLocalX(Moved object, float to, float seconds);
Tween MoveLocalY(Moved object, float to, float seconds);
Tween MoveLocalZ(Moved object, float to, float seconds);

Tween Scale(Moved object, Vec3 to, float seconds);
Tween Scale(Moved object, Vec2 to, float seconds);
Tween Scale(Moved object, float to, float seconds);
Tween ScaleX(Moved object, float to, float seconds);
Tween ScaleY(Moved object, float to, float seconds);

/// The short way round to an angle in the world, in degrees.
Tween Rotate(Moved object, float to, float seconds);
Tween RotateLocal(Moved object, float to, float seconds);
/// By any number of degrees, whole turns included.
Tween RotateBy(Moved object, float degrees, float seconds);

Tween Fade(Tinted target, float alpha, float seconds);
Tween Tint(Tinted target, Color to, float seconds);

/// Trembles round its local position by up to `strength`, ever less. `vibrato` is swings a second.
Tween Shake(Moved object, Vec2 strength, float seconds, float vibrato = 10);
/// Swells by `punch` and wobbles back to its scale.
Tween PunchScale(Moved object, Vec2 punch, float seconds, float vibrato = 10);
/// Tips by `degrees` and wobbles back to its angle.
Tween PunchAngle(Moved object, float degrees, float seconds, float vibrato = 10);

/// Takes any number, vector or colour from what `read()` gives to `to`, handing each step to `write`.
template <class T, class Read, class Write>
Tween TweenProperty(Owner owner, Read read, T to, float seconds, Write write) {
    return Animate(owner, seconds, [=] {
        return [from = T(read()), to, write](float share) { write(share == 1 ? to : Lerp(from, to, share)); };
    });
}

/// A plain number: `TweenValue(this, 0, 1, 2, [this](float level) { Fill(level); })`.
Tween TweenValue(Owner owner, float from, float to, float seconds, PooledFunction<void(float)> write);
