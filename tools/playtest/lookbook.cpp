/*
 * Draws contact sheets of the cast into one PNG file. For outfits and headwear, the characters are
 * lined up far from the rooms, dressed, given time to settle, and rendered one cell at a time into
 * a shared image. That image gets its full size at the start, so the number of rows must be known
 * before the first shot. The sheet of games instead opens each game for each character and copies
 * in a shrunken screenshot.
 */
#include "playtest/lookbook.h"

#include <set>

#include "characters/body/head.h"
#include "characters/character.h"
#include "characters/dressing/clothes_slot.h"
#include "characters/dressing/clothes_table.h"
#include "characters/dressing/headwear.h"
#include "core/cast_names.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image.h"
#include "interaction/vessel.h"
#include "minigames/host.h"
#include "playtest/player.h"

namespace {

constexpr float kPixelsPerUnit = 40;
/// Far above every room, where nothing else is drawn.
constexpr Vec2 kFirstFoot{-1000, 1000};
// In units; at 40 pixels each, a cell is 128 by 240 pixels.
constexpr Vec2 kCell{3.2f, 6};
constexpr float kBelowFoot = 0.3f;
constexpr float kSettleSeconds = 1;
/// What is put on a head arrives with a puff, which is gone by then.
constexpr float kPutOnSeconds = 1.2f;
constexpr Color kPaper{0.94f, 0.91f, 0.96f, 1};

// Feet stand one cell width apart: column 2 is at x -1000 + 6.4 = -993.6.
Vec2 FootOf(int column) {
    return kFirstFoot + Vec2(kCell.x * column, 0);
}

/// Out of the tray, in its order. Nothing holds them up there, so each is put back in place before it is drawn.
std::vector<Ref<Character>> LineUp(Player& player) {
    std::vector<Ref<Character>> cast = Scene::FindAll<Character>();
    // Sorted so that a character's column does not depend on the order in which the scene is
    // searched.
    std::ranges::sort(cast, {}, &Character::NameEnum);
    for (const Ref<Character>& member : cast) member->PutInScene({}, {}, false);
    player.Wait(kSettleSeconds);
    return cast;
}

/// Everything worn on the head that nobody wears, one of each look. A cream mask soaks away, and is left out.
std::vector<Ref<TouShi>> LooseHeadwear() {
    std::vector<Ref<TouShi>> found;
    std::set<std::string> looks;
    for (const Ref<TouShi>& item : Scene::FindAll<TouShi>()) {
        if (item->GetInParent<CastMember>() || item.As<TouShi_MianMo>()) continue;
        const Ref<SpriteRenderer> picture = item->Get<SpriteRenderer>();
        // The look is the sprite's id, or the object's name where there is no picture. Only the
        // first item of each look is kept.
        if (looks.insert(picture ? std::string(picture->sprite.Id()) : item->Name()).second) found.push_back(item);
    }
    return found;
}

// Holds the cast, one member to a column, and the image that their cells are copied into. Row 0 is
// at the top.
class Sheet {
public:
    Sheet(std::vector<Ref<Character>> cast, int rows)
        : cast_(std::move(cast)), image_(Pixels(kCell.x) * Count(cast_), Pixels(kCell.y) * rows, Pixel::From(kPaper)) {}

    const std::vector<Ref<Character>>& Cast() const { return cast_; }

    void Shoot(int row, int column) {
        // The dials of needs would hide what is worn, also in the next cell.
        std::vector<Ref<Object>> dials;
        for (const Ref<Character>& model : cast_) {
            // Only dials that are active now are noted, so that switching them back on does not
            // reveal one that was off before.
            if (const Ref<Object> dial = model->Child("CharaNeed/Show"); dial->IsActive()) dials.push_back(dial);
        }
        for (const Ref<Object>& dial : dials) dial->SetActive(false);
        const Ref<Character> model = cast_[column];
        model->KillTweens();
        model->object->SetPosition(Vec3(FootOf(column), 0));
        // The foot is centred, a little above the lower edge. For column 0 the view runs from
        // (-1001.6, 999.7) to (-998.4, 1005.7).
        const Vec2 corner = FootOf(column) - Vec2(kCell.x / 2, kBelowFoot);
        const Image cell = Graphics::Current().Render({corner, corner + kCell}, kPixelsPerUnit, kPaper);
        for (const Ref<Object>& dial : dials) dial->SetActive(true);

        // Rows are counted down from the highest y. In a sheet of three rows, 720 pixels high, row
        // 0 starts at y 480 and row 2 at y 0.
        const int left = Pixels(kCell.x) * column, bottom = image_.height - Pixels(kCell.y) * (row + 1);
        // Taking the smaller size keeps the copy within both images, should the rendered cell
        // differ by a pixel.
        for (int y = 0; y < std::min(cell.height, Pixels(kCell.y)); ++y) {
            for (int x = 0; x < std::min(cell.width, Pixels(kCell.x)); ++x)
                image_.At(left + x, bottom + y) = cell.At(x, y);
        }
    }

    void ShootRow(int row) {
        for (int column = 0; column < Count(cast_); ++column) Shoot(row, column);
    }

    void Save(const std::string& pngFile) const { image_.SavePng(pngFile); }

private:
    // Rounds to the nearest pixel, since cutting off would lose one when a product falls just
    // short of a whole number.
    static int Pixels(float units) { return int(std::lround(units * kPixelsPerUnit)); }

    // Must stay declared before the image, whose width is computed from it during construction.
    std::vector<Ref<Character>> cast_;
    Image image_;
};

/// Every sixth pixel of a 4:3 screen, averaged.
constexpr int kShrink = 6;
constexpr float kGameSettleSeconds = 3.5f;

Image Shrunk(const Image& screen) {
    // Pixels that do not fill a whole block are dropped: a width of 1000 gives 166 blocks, which
    // cover 996.
    Image small(screen.width / kShrink, screen.height / kShrink);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color sum{0, 0, 0, 0};
            for (int dy = 0; dy < kShrink; ++dy) {
                for (int dx = 0; dx < kShrink; ++dx) {
                    const Color c = screen.At(x * kShrink + dx, y * kShrink + dy).ToColor();
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            const float n = kShrink * kShrink;
            small.At(x, y) = Pixel::From({sum.r / n, sum.g / n, sum.b / n, sum.a / n});
        }
    }
    return small;
}

/// A row for each treatment game, a column for each ordinary character, each cell the screen once the game has set up.
void GamesLookbook(Player& player, const std::string& pngFile) {
    std::vector<std::string> cast;
    // Goes through the enum by value, with the last one included, so the columns follow its order.
    for (int i = 0; i <= int(CharaNameEnum::NewChara30); ++i) {
        const std::string name(EnumName(CharaNameEnum(i)));
        if (!name.starts_with("Special_")) cast.push_back(name);
    }
    const Ref<MiniGameCtrl> host = MiniGameCtrl::Instance();
    Image sheet;
    // The game's index is also its row, and the sheet has six rows, so the indexes drawn here have
    // to lie within 0 to 5.
    for (int game = MiniGameCtrl::kTeeth; game <= MiniGameCtrl::kFeeding; ++game) {
        for (int column = 0; column < Count(cast); ++column) {
            host->ShowGame(game, cast[column]);
            player.Wait(kGameSettleSeconds);
            const Image cell = Shrunk(player.Screenshot());
            // Made at the first screenshot, which is what tells the size of a cell. Every later
            // screenshot must have the same size, or its cell would not fit its place.
            if (sheet.width == 0) sheet = Image(cell.width * Count(cast), cell.height * 6, Pixel::From(kPaper));
            const int left = cell.width * column, bottom = sheet.height - cell.height * (game + 1);
            for (int y = 0; y < cell.height; ++y) {
                for (int x = 0; x < cell.width; ++x) sheet.At(left + x, bottom + y) = cell.At(x, y);
            }
            host->BackScene(false);
            player.Wait(0.1f);
        }
    }
    sheet.SavePng(pngFile);
}

}  // namespace

void Lookbook(Player& player, const std::string& rows, const std::string& pngFile) {
    player.LeaveTitle();
    if (rows == "games") return GamesLookbook(player, pngFile);
    if (rows != "outfits" && rows != "headwear") throw PlayError("a lookbook shows 'outfits', 'headwear' or 'games'");
    const auto& outfits = ClothesSavePos::Instance()->DataInfo()->AllClothesData;
    const std::vector<Ref<TouShi>> headwear = rows == "headwear" ? LooseHeadwear() : std::vector<Ref<TouShi>>();
    // One row more than there are outfits or items, for the cast as it stands: 12 items make 13
    // rows.
    Sheet sheet(LineUp(player), 1 + (rows == "outfits" ? Count(outfits) : Count(headwear)));
    const std::vector<Ref<Character>>& cast = sheet.Cast();
    sheet.ShootRow(0);

    int row = 1;
    if (rows == "outfits") {
        for (const auto& [outfit, pieces] : outfits) {
            // Everyone changes before the wait, so one settling time serves the whole row.
            for (const Ref<Character>& wearer : cast) wearer->setClothes->ChangeClothes(outfit);
            player.Wait(kSettleSeconds);
            sheet.ShootRow(row++);
        }
    }
    for (const Ref<TouShi>& item : headwear) {
        const Ref<Object> home = item->Parent();
        const Vec3 place = item->object->LocalPosition();
        // There is one item for the whole cast, so it moves from head to head and each cell is
        // shot by itself, not as a row.
        for (int column = 0; column < Count(cast); ++column) {
            // In the first column this takes the item out of wherever it lay, if anywhere; after
            // that, off the previous head.
            if (item->parentVessel) item->parentVessel->GetOutVessel(item);
            cast[column]->Child("Head")->Get<CharaTouVessel>()->PutInVessel(item);
            player.Wait(kPutOnSeconds);
            sheet.Shoot(row, column);
        }
        item->parentVessel->GetOutVessel(item);
        // The position noted above is local, so it is right only once the old parent is back.
        item->object->SetParent(home);
        item->object->SetLocalPosition(place);
        ++row;
    }
    sheet.Save(pngFile);
}
