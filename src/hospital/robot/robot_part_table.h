#pragma once

#include "hospital/tables/config_table.h"

/// One robot part, and the `PartState` that it has in a new game.
struct JiQiRenDatabase : TableDatabase {
    std::string name;
    int state = 0;

    static std::vector<TableColumn<JiQiRenDatabase>> Columns() {
        return {{"ID", &JiQiRenDatabase::ID}, {"name", &JiQiRenDatabase::name}, {"state", &JiQiRenDatabase::state}};
    }
};

/// Every robot part there is. Saved games top up by count, so rows are numbered from 0 and only ever appended.
class JiQiRenPartTable : public ConfigTable<JiQiRenDatabase, JiQiRenPartTable> {
public:
    void Awake() override { load("Config/RobotEdit.csv"); }
};
