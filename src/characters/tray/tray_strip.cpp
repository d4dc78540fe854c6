/*
 * Lays out the tray's characters in a row centred on zero and keeps it centred as they come and
 * go. Each one's target is its endPos, and neighbours stand apart by the sum of their Reach
 * values. For a newcomer, TakePlace finds the slot and Spread pushes the others outwards; for a
 * leaver, Spread draws them in. Either way the strip is refitted before the tray's event fires.
 */
#include "characters/tray/tray_strip.h"

#include "characters/character.h"
#include "characters/special_character.h"
#include "characters/tray/tray.h"
#include "core/camera/move_cam.h"
#include "engine/physics/collider.h"
#include "engine/ui/rect_transform.h"

REGISTER(FitScroll);

namespace {

constexpr float kShuffleSeconds = 0.3f;
/// At both ends together, when the characters' widths do not count.
constexpr float kFixedMargins = 0.4f;

}  // namespace

Ref<BanShi> FitScroll::Tray() const {
    return GetInParent<BanShi>();
}

std::vector<Ref<Goods>> FitScroll::Row() const {
    std::vector<Ref<Goods>> row;
    for (const Ref<Object>& child : object->ChildList()) row.push_back(child->Get<Goods>());
    return row;
}

float FitScroll::Reach(Ref<Goods> character) const {
    const float width = Tray()->isSizeDeltaDis ? character->Get<RectTransform>()->Size().x : 0;
    return width / 2 + Tray()->characterSpacingInBanshi;
}

void FitScroll::Start() {
    Fit();
    if (ChildCount() > 0) defaultLocalY = Child(0)->LocalPosition().y;

    float edge = 0;
    // Starts at minus half the row's length. Two characters of width 1 with a spacing of 0.1 each
    // reach 0.6, so the edge starts at -1.2 and the places are -0.6 and 0.6.
    for (const Ref<Goods>& character : Row()) edge -= Reach(character);
    for (const Ref<Goods>& character : Row()) {
        character->endPos = {edge + Reach(character), defaultLocalY};
        character->object->SetLocalXY(character->endPos);
        edge += 2 * Reach(character);
    }
}

void FitScroll::Fit() {
    float width = Tray()->isSizeDeltaDis ? 2 * Tray()->characterSpacingInBanshi : kFixedMargins;
    for (const Ref<Goods>& character : Row()) width += 2 * Reach(character);
    const Ref<RectTransform> rect = Get<RectTransform>();
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    Get<Collider>()->size.x = width;
}

void FitScroll::AddCharacter(Ref<CastMember> character) {
    TakePlace(character);
    Spread(character, Reach(character));
    std::erase(Tray()->outBanshiSpecialChara, character);
    Tray()->onCharacterInBanshi(character.As<Character>());
}

void FitScroll::RemoveCharacter(Ref<CastMember> character) {
    // The character's endPos must still be its old place in the row, because the others close in
    // on that point.
    Spread(character, -Reach(character));
    if (const auto special = character.As<Character_Spine>()) Tray()->outBanshiSpecialChara.push_back(special);
    Tray()->onCharacterOutBanshi(character.As<Character>());
}

void FitScroll::TakePlace(Ref<Goods> character) {
    std::vector<Ref<Goods>> others = Row();
    std::erase(others, character);
    const float x = character->object->XY().x;
    const auto next = std::ranges::find_if(others, [x](Ref<Goods> other) { return other->object->XY().x >= x; });

    // The place is the border between two neighbours. Between places -0.6 and 0.6, each with a
    // reach of 0.6, it is 0, and Spread then moves those two to -1.2 and 1.2 for a newcomer of the
    // same reach. An empty row gives 0.
    float place = 0;
    if (next != others.end()) {
        place = (*next)->endPos.x - Reach(*next);
    } else if (!others.empty()) {
        place = others.back()->endPos.x + Reach(others.back());
    }
    character->object->SetSiblingIndex(next - others.begin());
    character->endPos = {place, defaultLocalY};
    character->object->SetLocalPosition({character->endPos, 0});
}

void FitScroll::Spread(Ref<Goods> around, float distance) {
    for (const Ref<Goods>& other : Row()) {
        if (other == around) continue;
        // Works on the targets and not on the positions on screen, so a slide that is still
        // running does not distort the spacing.
        other->endPos.x += other->endPos.x < around->endPos.x ? -distance : distance;
        SlideToPlace(other);
    }
    Fit();
}

void FitScroll::SlideToPlace(Ref<Goods> character) {
    character->MoveLocalTo(character->endPos, kShuffleSeconds);
}

void FitScroll::OnMouseDown() {
    MoveCam::Instance()->SetCanUse(false);
}
void FitScroll::OnMouseUp() {
    MoveCam::Instance()->SetCanUse(true);
}
