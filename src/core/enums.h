#pragma once

#include "engine/base/named_enum.h"

// Names double as object names, resource paths and save keys, and numbers are saved: neither may change.

/// The room slots. A slot's name is not what its room shows: see the glossary.
NAMED_ENUM(SceneNameType, None, Loading, SelectRoom, MagicShop, School, MagicStation, WonderRoom, MiniWorld, HugeWorld,
           DarkMagic, Home, School1, School2, School3, School11, School21, School31, School12, School22, School32,
           School41, School42, MagicShop1, MagicShop2, MagicStation1, MagicStation2, WonderRoom2, MiniWorld1,
           MiniWorld2, HugeWorld1, HugeWorld2, DarkMagic1, DarkMagic2, Home1, Home2, WuGuan, ZhengXing, GengYiShi,
           AnimalHospital);

/// The cast: twenty animals, five special visitors and ten reserved names.
NAMED_ENUM(CharaNameEnum, Mao, Lu, Shizi, Tuzi, Houzi, Niao, Hema, Gou, Zhu, Yang, Baozi, Banma, Niu, Kaola, Xiongmao,
           Bianfu, Lang, Songshu, Qie, Huli, Special_MeiRenYu, Special_WaiXingRen, Special_TianShi,
           Special_XiaoJingLing, Special_XueRen, NewChara21, NewChara22, NewChara23, NewChara24, NewChara25, NewChara26,
           NewChara27, NewChara28, NewChara29, NewChara30);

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
NAMED_ENUM(XLEnum, none, XLBfC1, XLBfC2, XLBfC3, XLErC, XLErBC, XLJskChair, XLMzHeSuanChair, XLMzYiMiaoChair,
           XLMzGameBed, XLWkHeCiBed, XLWkSaoMiaoYi, XLWkGameChair, XLWkWuYingDengBed, XLYkGameChair, XLWgEarChair,
           XLEarBed, XLVisualChair, XLBfGameChair, XLEkGameDesk);

/// The ward's decoration swatches.
NAMED_ENUM(BfColorEnum, none, BedRed_1, BedRed_2, BedRed_3, BedRed_4, BedRed_5, FloorYellow_1, FloorYellow_2,
           FloorYellow_3, FloorYellow_4, FloorYellow_5, WallBrown_1, WallBrown_2, WallBrown_3, WallBrown_4,
           WallBrown_5);

/// A robot part is available (`have`, `ads`), newly found (`get`) or still hidden in a room (`search`).
NAMED_ENUM(PartState, have, get, ads, search);
