#pragma once

#include "core/sound/sound_group.h"

/// Sounds that only templates play (by name); no C++ names them, so adding one here rebuilds almost nothing.
/// A sound that C++ comes to name moves to the group of its area, keeping its number.
// clang-format off
#define CONTENT_ONLY_SOUNDS(X) \
    X(CEEat, 6) X(openChouTi, 35) X(closeChouTi, 36) X(huaZhuang, 38) X(BackBtn, 43) X(getCoin, 45) \
    X(unlockFurniture, 50) X(putFurniture, 51) \
    X(openShelf, 54) X(closeShelf, 55) X(manure, 59) X(water, 60) \
    X(backClick, 65) X(jqrNeed, 83) X(jqrSaoDi, 84) X(jqrMove, 85) X(jiuhucheOpenDoor, 92) \
    X(putMoneyJi, 99) X(miehuoqi, 102) \
    X(baiSeTiePiMenOpen, 107) X(guangBoLaBa, 108) X(miehuoqiPen, 111) X(kaiChuMen, 112) \
    X(guanChuMen, 113) X(switchMaTong, 115) X(openChuMen, 118) X(closeChuMen, 119) \
    X(haiMianCa, 121) X(openKaoXiang, 123) X(closeKaoXiang, 124) \
    X(clickZhangYu, 125) X(openLianZi, 127) X(shuiLongTou, 130) \
    X(diShuiTool, 137) X(fenSeTool, 138) X(blueGrayTool, 139) X(blueTool, 140) X(greenTool, 141) \
    X(baiSeChuangLianSwitch, 142) X(toothToy, 145) X(daJinYa, 151) \
    X(jianYa, 152) X(hongChun, 153) X(jingYaZui, 154) X(huanXiao, 155) X(xiXueGui, 156) \
    X(chaungLing, 159) X(switchLianZi, 161) X(baiYeChuang, 170) \
    X(colorOrangeEffect, 171) X(colorRedEffect, 172) X(colorYellowGreenEffect, 173) X(colorYellowEffect, 174) \
    X(colorBlueGreenEffect, 175) X(colorBlueEffect, 176) X(colorGreenEffect, 177) X(colorPurpleEffect, 178) \
    X(clickShaoBei, 184) X(liuShengJi, 187) X(openTreeDoor, 188) X(closeTreeDoor, 189) \
    X(shouYinJi, 194) X(linYu, 195) \
    X(faTiaoKongLong, 196) X(zhuangShiHuaTop, 203) \
    X(bluePangWaWa, 208) X(jianJiaoJi, 209) X(rengRen, 210) X(jiuhuche, 225) X(openclosedoor, 226) \
    X(openXiYiJi, 228) X(closeXiYiJi, 230) X(qTanChair, 232) \
    X(WgRoom_1, 248) X(WgRoom_6, 253) X(WgRoom_7, 254) X(WgRoom_8, 255) X(WgRoom_9, 256) \
    X(NewAdd_4, 262) X(PetArea_7, 271) X(PetArea_8, 272)
// clang-format on
SOUND_GROUP(CONTENT_ONLY_SOUNDS);
