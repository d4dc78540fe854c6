#pragma once

#include "interaction/toys.h"

/// The tongue depressor: held over an ordinary character, it has it open wide and say "aah" for a few seconds.
class Wg_YaSheBan : public Toys {
public:
    /// True while a character says "aah"; until then the depressor makes nobody else do it.
    bool isPlaying = false;

    void Describe(Fields& fields) override;
    void DragMove() override;
    void RebuildAndInVessel() override;
    void OnDisable() override;

    /// The object names of the characters that it works on: the whole cast but the special visitors.
    static const std::vector<std::string>& CharaName();

private:
    RoutineHandle reaction_;
};
