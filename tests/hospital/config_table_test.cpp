/*
 * Reads short CSV texts into a table of recipes and checks the rows found by ID and the errors
 * logged for bad input.
 */
#include "hospital/tables/config_table.h"

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Recipe : TableDatabase {
    std::string name;
    std::vector<int> spoons;
    bool hot = false;

    // Ties each heading to a field; the heading row of a text decides the order.
    static std::vector<TableColumn<Recipe>> Columns() {
        return {{"ID", &Recipe::ID}, {"name", &Recipe::name}, {"spoons", &Recipe::spoons}, {"hot", &Recipe::hot}};
    }
};

class Cookbook : public ConfigTable<Recipe, Cookbook> {};

using TextTable = EngineTest;

TEST_F(TextTable, ColumnsComeInAnyOrderAndALaterRowReplacesAnEarlierOne) {
    Cookbook& book = *Cookbook::Instance();
    // Mixes three kinds of line end, spellings of true in different case, a list split at $, a
    // name that is not UTF-8, and a cell too many, which is ignored.
    book.Read("hot,spoons,ID,name\r\nfalse,1,7,milk\rTRUE,3$5$7,2,\xb2\xe8,extra\nTrue,2,7,cocoa\n");
    EXPECT_EQ(book[2]->name, "茶");
    EXPECT_THAT(book[2]->spoons, ElementsAre(3, 5, 7));
    EXPECT_TRUE(book[2]->hot);
    EXPECT_EQ(book.GetAll().begin()->second.name, "cocoa");
    EXPECT_FALSE(book[3]);

    // The text opens with a UTF-8 byte order mark, which must not become part of the ID heading.
    book.Read(
        "\xef\xbb\xbf"
        "ID,name\n3,汤");
    EXPECT_EQ(book[3]->name, "汤");
}

TEST_F(TextTable, AFaultIsLoggedWithItsLineAndKeepsTheRowsBeforeIt) {
    for (const std::string bad : {"", "2", "x,tea"}) {
        Write("book.csv", "ID,name\n1,milk\n" + bad + "\n3,soup\n");
        Cookbook::Instance()->load("book.csv");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("content/book.csv:3: "))) << bad;
        // Only milk is left: reading stops at the bad row, so soup is not kept, and each load
        // starts from an empty table.
        EXPECT_EQ(Cookbook::Instance()->GetAll().size(), 1u);
    }
    Write("pantry.csv", "ID,taste\n");
    Cookbook::Instance()->load("pantry.csv");
    Cookbook::Instance()->load("cellar.csv");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("content/pantry.csv:1: no column can be called \"taste\""),
                                          HasSubstr("content/cellar.csv:1: there is no such table")));
}

}  // namespace
