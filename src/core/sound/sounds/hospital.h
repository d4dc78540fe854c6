#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the hospital's services: the robot, repairs, hidden potions, the ward's food beds and machines, the
/// broadcast station's announcements, the dentistry's tooth designer and floss shop, the ear-nose-throat tests, the
/// surgery's scanners.
// clang-format off
#define HOSPITAL_SOUNDS(X) \
    X(WgRoom_2, 249) X(WgRoom_3, 250) X(WgRoom_4, 251) X(NewAdd_5, 263) \
    X(clickJqr1, 79) X(clickJqr2, 80) X(chuchanyi, 81) X(jqrHuanZhuang, 82) X(jiuhucheMove, 90) \
    X(jiuhucheXiHuo, 91) X(xichePaoPao, 93) X(yaoshiDrop, 97) X(spawnRobot, 105) X(quQian, 109) X(meiqian, 110) \
    X(redJingBao, 98) X(ctCheckMove, 169) X(saoMiaoYi, 179) \
    X(tuoBaClearWuZi, 120) X(xiuliBroke, 221) X(xiuliDone, 222) X(xueGuai, 235) X(waiXingRen, 236) X(NewAdd_3, 261) \
    X(headNeed, 191) X(needDone, 192) X(changColor, 193) X(outHuoWu, 100) \
    X(chongMaTong, 116) X(ceWenJi, 122) X(broad1, 233) X(broad2, 234) X(newTooth, 143) X(toothMangHe, 144) \
    X(qiMuMa, 157) X(babyYongQuan, 160) X(bChao, 162) X(dragBaby1, 163) X(dragBaby2, 164) X(dragBaby3, 165) \
    X(dragBaby4, 166) X(dragBaby5, 167) X(dragBaby6, 168)
// clang-format on
SOUND_GROUP(HOSPITAL_SOUNDS);
