#pragma once

#include "core/sound/sound_group.h"

/// Sounds of the specialists' rooms: the ear-nose-throat tests, the surgery's scanners, the dentistry's tooth designer
/// and floss shop, the obstetrics' babies, the paediatrics' toys, swim ring and ultrasound, psychiatry's picture test,
/// fish food and electric cart, the emergency's stretcher and clothes rack, and the examination props.
// clang-format off
#define SPECIALISTS_SOUNDS(X) \
    X(WgRoom_2, 249) X(WgRoom_3, 250) X(WgRoom_4, 251) X(NewAdd_5, 263) \
    X(WgRoom_5, 252) X(showCharaInfo, 190) \
    X(redJingBao, 98) X(ctCheckMove, 169) X(saoMiaoYi, 179) X(newTooth, 143) X(toothMangHe, 144) \
    X(qiMuMa, 157) X(babyYongQuan, 160) X(bChao, 162) X(dragBaby1, 163) X(dragBaby2, 164) X(dragBaby3, 165) \
    X(dragBaby4, 166) X(dragBaby5, 167) X(dragBaby6, 168) \
    X(ceShiTi, 204) X(showTestResult, 205) X(diandongChair, 106) \
    X(taiZouSick, 126) X(jiXieYiJia, 128)
// clang-format on
SOUND_GROUP(SPECIALISTS_SOUNDS);
