#pragma once

#include "engine/base/named_enum.h"

/// The categories of drop targets. An item only goes into those that its `hitTitles` list.
NAMED_ENUM(_MyTitleEnum, ground, groundVessel, rock, chair, shelf, trash, justCharacter, food, cup, neverIn, door,
           yijia, Glasses, characters_hand, characters_Tou, characters_body, character_Mouth, characters_Wing, animal,
           hatShelf, CoffeeKettle, juiceFruit, coffeeCup, cutFood, pan, panGai, hangCooker, egg, cd, hssjUnuse,
           hssjUsed, mianqian, pencil, jiaya, yashua, yaxian, bfWallBtn, bfFloorBtn, bfBedBtn, zhenDuanShu, money, baby,
           jimu, lanqiu, qianlan, lvqiu, ziqiu, hongqiu, huangqiu, lanRobot, qianlanRobot, lvRobot, ziRobot, hongRobot,
           huangRobot, robotQiu, jiazhi, dongwuqi, xiuLiRobot, bigThing, yatool, qianzi, jiazhiArm, jiazhiLeg,
           baobaoClothes, yaoshigua, yue, upan, exitVessel, bfMaoJin, naiPing, miehuoqi, erji, shili1, shili2);

/// The kinds of food, drink and things to pour on. Mouths refuse by kind, and pouring tools aim by kind.
NAMED_ENUM(FoodEnum, other, water, hamburger_Piece, hamburger_Bread, stackFood, fire, flower, flowerLand, horseFood,
           soup, potion, yaowan);
