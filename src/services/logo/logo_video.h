#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace platform {
class Video;
}

/// Plays our logo once over the title screen. A tap skips it.
class RuzuredorAnim : public Component {
public:
    /// Raised once, when the logo has ended or was skipped.
    Event<> onAnimFin;

    /// The one at the top level of the scene, shown or not.
    static Ref<RuzuredorAnim> Instance();

    void InitAnim();
    void PlayAnim();
    void FinAnim();

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;

private:
    Routine Play();
    Ref<Object> VideoObject() const;

    Ref<platform::Video> videoPlayer;
    bool isInit = false;
    bool finished_ = false;
    RoutineHandle playing_;
};
