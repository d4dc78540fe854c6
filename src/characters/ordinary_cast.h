#pragma once

#include <string>
#include <vector>

/// The object names of the whole cast but the five special visitors, in the cast's order.
const std::vector<std::string>& OrdinaryCastNames();
