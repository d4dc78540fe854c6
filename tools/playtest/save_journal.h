#pragma once

#include <map>
#include <string>

/// Notes, frame by frame, each member of the player's record as the game changes it, in a file that a kill cannot
/// take back: so that a game killed at any moment can be checked against all that it had done by then.
///
/// Each frame ends with a line of its number, counted from the journal's first; a member that changed in it comes
/// before, as "FRAME MEMBER JSON".
class SaveJournal {
public:
    /// Throws a `PlayError` when the file cannot be made.
    explicit SaveJournal(const std::string& file);
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// After each frame.
    void Note();

private:
    int file_;
    int frame_ = 0;
    std::string lastRecord_;
    std::map<std::string, std::string> members_;
};

/// The oldest change of the journal that a record read back lacks.
struct SaveLoss {
    double seconds = 0;  ///< Of game time, from that change to the kill; 0 when nothing is lacking.
    std::string member;
    double doneAt = 0, killedAt = 0;  ///< In seconds of game time since the journal began.
};

/// Compares the record that a data folder holds, as the game that was killed on it left it, with that game's journal.
SaveLoss LostSince(const std::string& journal, const std::string& dataFolder);
