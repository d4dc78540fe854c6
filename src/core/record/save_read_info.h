#pragma once

#include "core/mono_singleton.h"
#include "core/record/my_data_info.h"

/// Owns the player's record, and keeps it in the settings store.
class SaveReadInfo : public PersistentSingleton<SaveReadInfo> {
public:
    /// Read from the store on first use.
    MyDataInfo& DataInfo();
    /// Replaces the record without saving it.
    void SetDataInfo(MyDataInfo info) { dataInfo = std::move(info); }
    /// Saves the record; `info` replaces it first.
    void CreateJson(std::optional<MyDataInfo> info = {});
    void ReadJson();

    void OnDisable() override {
        if (dataInfo) CreateJson();
    }

private:
    std::optional<MyDataInfo> dataInfo;
};

/// The player's record. Call `SaveRecord` after changing it.
MyDataInfo& Record();
void SaveRecord();
