#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

/// What a stored record says the child has won in the quest and for the robots, as plain facts ("tool red used",
/// "key 2", "part head_3 found", ...), sorted. Play only ever adds to them, so a fact that goes missing was lost.
std::vector<std::string> SavedProgress(const nlohmann::ordered_json& record);
