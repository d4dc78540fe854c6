/*
 * Asks for confirmation through the shared MyAlert and, on the second button, instantiates
 * `script` to do the erasing. The answer comes back through a callback list that other users of
 * MyAlert share, so it is cleared before use and left after the answer.
 */
#include "services/gallery/saved_game_exhibit.h"

#include "core/app/dont_destory.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "services/native/my_alert.h"

REGISTER(SavedGameExhibit);

void SavedGameExhibit::Describe(Fields& fields) {
    FIELDS(erase, note, script);
}

void SavedGameExhibit::Start() {
    erase->onClick.Add(this, [this] {
        DontDestory::PlayClickSound();
        // Without this, a second tap could register Confirmed twice, and earlier listeners would
        // hear this answer.
        MyAlert::CallBack().Clear();
        MyAlert::CallBack().Add(this, &SavedGameExhibit::Confirmed);
        MyAlert::Instance()->ShowAlertDialog(
            DontDestory::Iszh()
                ? std::vector<std::string>{"清除存档", "所有进度和设置都会被删除，无法恢复。", "保留", "清除"}
                : std::vector<std::string>{"Erase the saved game",
                                           "All progress and settings are deleted, and cannot be brought back.",
                                           "Keep it", "Erase"});
    });
}

void SavedGameExhibit::Confirmed(int code) {
    MyAlert::CallBack().RemoveAll(this);
    // "Erase" is the second button; any other code leaves the game as it is.
    if (code != MyAlert::kSecondButton) return;
    Instantiate(script, object);
    note->text = DontDestory::Iszh() ? "存档已清除，重新询问投票。"
                                     : "The saved game is erased, and the poll is asked for anew.";
}
