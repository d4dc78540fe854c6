#pragma once

#include "characters/cast_member.h"

class Rig;

/// A special visitor, whose whole body is one rig. It has four faces, never gets dizzy and never turns into a ghost.
class Character_Spine : public CastMember {
public:
    Ref<Rig> face_spine;

    void Check(Problems& problems) const override;
    void Awake() override;
    void MouseDown() override;

    /// Faces that it lacks are ignored, and the others always loop.
    float ChangeFace(CharacterFace face, bool loop = true) override;

protected:
    void OnTrayChanged(bool inTray) override { SetActive(Child("Sit_Banshi"), inTray); }
};

/// A figure without a face or limbs of its own that otherwise lives as the characters do.
class Character_DB : public CastMember {
protected:
    void MyDataEvent() override;
};
