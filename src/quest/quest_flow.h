#pragma once

#include "core/enums.h"
#include "core/mono_singleton.h"

/// Brings the magic tools into play, one after another, so that every order of play reaches the end: a tool comes
/// into its room once the tools before it are used.
class QuestFlow : public MonoSingleton<QuestFlow> {
public:
    void Start() override;

    /// Puts a hidden tool into its room, as the cat and the magic circle do with theirs.
    void BringIntoPlay(LToolsEnum tool);
    /// Puts into play every hidden tool whose forerunners are used, saves, and tells the rooms.
    void Step();

private:
    void OnToolUsed(LToolsEnum tool);
};

/// Whether the quest brings this hidden tool into play by itself, given the tools used so far. The cat's and the
/// circle's tools come only from them.
bool IsDue(LToolsEnum tool);
