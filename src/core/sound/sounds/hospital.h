#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the hospital's services: the robot and its editor, repairs, hidden potions, the ward's food beds and
/// machines, the broadcast station's announcements, the cash machine, the mop and the toilet, the ambulance and the car
/// wash, the bath's shower and the big screen. The specialists' rooms have their own group (specialists.h).
// clang-format off
#define HOSPITAL_SOUNDS(X) \
    X(clickJqr1, 79) X(clickJqr2, 80) X(chuchanyi, 81) X(jqrHuanZhuang, 82) X(jiuhucheMove, 90) \
    X(jiuhucheXiHuo, 91) X(xichePaoPao, 93) X(yaoshiDrop, 97) X(spawnRobot, 105) X(quQian, 109) X(meiqian, 110) \
    X(tuoBaClearWuZi, 120) X(xiuliBroke, 221) X(xiuliDone, 222) X(xueGuai, 235) X(waiXingRen, 236) X(NewAdd_3, 261) \
    X(headNeed, 191) X(needDone, 192) X(changColor, 193) X(outHuoWu, 100) \
    X(chongMaTong, 116) X(ceWenJi, 122) X(broad1, 233) X(broad2, 234) X(XiYiJiXi, 229) \
    X(huasa, 40) X(bigScreenOpen, 95) X(bigScreenClose, 96) X(confirm, 46) X(wrongNum, 49)
// clang-format on
SOUND_GROUP(HOSPITAL_SOUNDS);
