/*
 * Builds the list of enum names that do not start with "Special_" on the first call, and returns
 * that same list afterwards.
 */
#include "characters/ordinary_cast.h"

#include "core/cast_names.h"

const std::vector<std::string>& OrdinaryCastNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> ordinary;
        for (const CharaNameEnum chara : EnumValues<CharaNameEnum>())
            if (!EnumName(chara).starts_with("Special_")) ordinary.push_back(EnumName(chara));
        return ordinary;
    }();
    return names;
}
