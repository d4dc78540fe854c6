#pragma once

#include "engine/base/named_enum.h"

// The long lists, which most files only pass on, have headers of their own: room_slots.h, cast_names.h,
// machine_names.h and swatch_names.h. Names double as object names, resource paths and save keys, and numbers are
// saved: neither may change.

/// The room slots. A slot's name is not what its room shows: see the glossary.
DECLARE_NAMED_ENUM(SceneNameType);
/// `None`, which fields start from.
inline constexpr SceneNameType kNoRoom{};

/// The cast: twenty animals, five special visitors and the ten people of the character tray.
DECLARE_NAMED_ENUM(CharaNameEnum);

/// A character's saved condition; `sleep` is a ghost.
NAMED_ENUM(CharaState, normal, sick, sleep);

/// The faces of a character, which are also the names of its face clips.
NAMED_ENUM(CharacterFace, moren, kaixin, chi, shui, huazhuang, bukaixin, hesuan, jianyi, outu, outu2, wuzui, nanguo);

/// The body parts that carry a piece of an outfit.
NAMED_ENUM(BodyEnum, CLArm, CBody, CRArm, CLLeg, CRLeg, Cape);
NAMED_ENUM(clothesType, normal, dress);

/// The kinds of headwear, and whether one is worn (`InTou`) or held.
NAMED_ENUM(TouShiType, hat, glasses, eyeMask, faceMask);
NAMED_ENUM(HatTypeEnum, Nothing, InTou, Hold);

/// The pop-up panels: the mask, reviving, the robot editor and repairing.
NAMED_ENUM(UIPanelEnum, UI_MaskPanel = 3, UI_FuHuoPanel = 5, UI_JiQiRenPanel = 6, UI_XiuLiPanel = 7);

/// The collectable magic tools, and how far each has got.
NAMED_ENUM(LToolsEnum, none, orange, green, blue, purple, red, pink, fuhuo);
NAMED_ENUM(LToolStatesEnum, Hide, ToUse, IsUsing, WasUsed);

/// The machines that wear out.
DECLARE_NAMED_ENUM(XLEnum);
/// `none`, which fields start from.
inline constexpr XLEnum kNoMachine{};

/// The ward's decoration swatches.
DECLARE_NAMED_ENUM(BfColorEnum);

/// A robot part is available (`have`, `ads`), newly found (`get`) or still hidden in a room (`search`).
NAMED_ENUM(PartState, have, get, ads, search);
