#pragma once

#include <string>

class Player;

/// A contact sheet of the ordinary cast: a column for each character, and a row for each outfit (`outfits`) or for
/// each thing worn on the head (`headwear`), with the first row as the cast stands now. Takes the cast out of the tray.
/// `games` has a row for each treatment game instead, and a column for each ordinary character as its patient.
void Lookbook(Player& player, const std::string& rows, const std::string& pngFile);
