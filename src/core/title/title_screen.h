#pragma once

/// Runs the title screen.
class Start_Anim {
public:
    /// Leaves the title for the hospital, behind the loading screen.
    static void LoadMainScene();
};
