#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Where one of our other games is sold.
struct MySystem {
    std::string ios;      ///< Its page in the other family's store; empty while the build names no store host.
    std::string android;  ///< "market://details?id=" and its package.
    std::string huawei;   ///< The package of its build for that store, ending in ".huawei".
};

/// Our other games, by the short Chinese name that the map and the buttons know them by.
struct MyGameAdress {
    /// Made on first use.
    static const std::map<std::string, MySystem>& MyAdress();
    /// The row under `name`, or none.
    static const MySystem* Find(const std::string& name);
    /// Whether there is a row under `name`, without making the table.
    static bool Knows(std::string_view name);
    /// Opens the row's store page: the same store's own where this build is one for it, else its market link.
    static void OpenStore(const MySystem& row, std::string_view ownSuffix);
};

/// A button of the interface that opens the store page of one of our other games.
class MoreApp_Btn : public Component {
public:
    std::string itemName;

    void Describe(Fields& fields) override;
    void Check(Problems& problems) const override;
    void Start() override;

private:
    void Clicked();
};
