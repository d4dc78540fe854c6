#pragma once

#include "core/sound/sound_type.h"

/// Every sound of the game, for the files that name one; content/Sounds/ says what each one is. A new one goes at the
/// end. Some are picked by number (the clicks, the voices in the order of the cast, the babies, the records), so the
/// values must stay as they are.
// clang-format off
NAMED_ENUM_LIST(SoundType,
    click1, click2, click3, click4, eatFood1, eatFood2, CEEat, ChangeClothes, changeWeather, openDoor, openBanshi,
    closeBanshi, compoundFood, clickLight, mao, lu, shizi, tuzi, houzi, niao, hema, gou, zhu, yang, baozi, banma, niu,
    kaola, xiongmao, bianfu, lang, songshu, qie, huli, none, openChouTi, closeChouTi, addCoffee, huaZhuang, dropWater,
    huasa, eraser, waterPool, BackBtn, PutInTrash, getCoin, confirm, closeConfirm, openConfirm, wrongNum,
    unlockFurniture, putFurniture, toiletPaper, pressCam, openShelf, closeShelf, inWater, seeding, grow, manure,
    water, coffeeMechine, collectLtool, drink, flower, backClick, returnLastStep = 67, huazhuangpin = 69, SelectRoom_Bg,
    School_Bg, WonderRoom_Bg, HugeWorld_Bg, MagicStation_Bg, MiniWorld_Bg, MagicShop_Bg, DarkMagic_Bg, Home_Bg,
    clickJqr1, clickJqr2, chuchanyi, jqrHuanZhuang, jqrNeed, jqrSaoDi, jqrMove, diantiOpen, diantiClose,
    diantiOpenRight, diantiCloseRight, jiuhucheMove, jiuhucheXiHuo, jiuhucheOpenDoor, xichePaoPao, usbDrop,
    bigScreenOpen, bigScreenClose, yaoshiDrop, redJingBao, putMoneyJi, outHuoWu, chouMangHe, miehuoqi,
    elementBallEnter, openWeiXiuDoor, spawnRobot, diandongChair, baiSeTiePiMenOpen, guangBoLaBa, quQian, meiqian,
    miehuoqiPen, kaiChuMen, guanChuMen, huanKouZhao, switchMaTong, chongMaTong, charaOnHeYe, openChuMen, closeChuMen,
    tuoBaClearWuZi, haiMianCa, ceWenJi, openKaoXiang, closeKaoXiang, clickZhangYu, taiZouSick, openLianZi, jiXieYiJia,
    tuiLaMenBtn, shuiLongTou, bingDaiFu, penYao, diYe, bengDai, guzhang, openYaKeDoor, diShuiTool, fenSeTool,
    blueGrayTool, blueTool, greenTool, baiSeChuangLianSwitch, newTooth, toothMangHe, toothToy, shuaYa, clearWuZi,
    moYa, setpEffectSound, penQingXinJi, daJinYa, jianYa, hongChun, jingYaZui, huanXiao, xiXueGui, qiMuMa, huaTi,
    chaungLing, babyYongQuan, switchLianZi, bChao, dragBaby1, dragBaby2, dragBaby3, dragBaby4, dragBaby5, dragBaby6,
    ctCheckMove, baiYeChuang, colorOrangeEffect, colorRedEffect, colorYellowGreenEffect, colorYellowEffect,
    colorBlueGreenEffect, colorBlueEffect, colorGreenEffect, colorPurpleEffect, saoMiaoYi, baCi, jiaZouLeaf,
    mianBangTu, dianLiao, clickShaoBei, randomDaHuLu1, randomDaHuLu2, liuShengJi, openTreeDoor, closeTreeDoor,
    showCharaInfo, headNeed, needDone, changColor, shouYinJi, linYu, faTiaoKongLong, changPian1, changPian2,
    changPian3, changPian4, changPian5, changPian6, zhuangShiHuaTop, ceShiTi, showTestResult, saYuShi, quanJiShouTao,
    bluePangWaWa, jianJiaoJi, rengRen, boyLaugh1, boyLaugh2, girlLaugh1, girlLaugh2, girlLaugh3, boyYue, randomYue,
    charaYue, girlYue, xiuliBroke = 221, xiuliDone, qiandao, fuhuo, jiuhuche, openclosedoor, changeYouling, openXiYiJi,
    XiYiJiXi, closeXiYiJi, autoDoor, qTanChair, broad1, broad2, xueGuai, waiXingRen, ErGame_1, ErGame_2, GzGame_1,
    GzGame_2, GzGame_3, ZgGame_1, ZgGame_2, ZgGame_3, ZgGame_4, ZgGame_5, ZgGame_6, WgRoom_1, WgRoom_2, WgRoom_3,
    WgRoom_4, WgRoom_5, WgRoom_6, WgRoom_7, WgRoom_8, WgRoom_9, WuGuan_Bg, ErGame_3, NewAdd_1, NewAdd_2, NewAdd_3,
    NewAdd_4, NewAdd_5, GengYiShi_Bg, PetArea_1, PetArea_2, PetArea_3, PetArea_4, PetArea_5, PetArea_6, PetArea_7,
    PetArea_8, PetArea_9, PetArea_10, PetArea_11);
// clang-format on

static_assert(kNoSound == SoundType::none && kClickSound == SoundType::click1);
