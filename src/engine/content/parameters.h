#pragma once

#include "engine/content/data.h"

/// A template file with each `$name` replaced by its argument, or by the default that the file's `params` gives.
/// A value that is just `$name` becomes the argument whole, be it a list or a map; elsewhere the text is spliced in.
Data WithParameters(const Data& file, const Data& arguments);
