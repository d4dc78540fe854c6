#pragma once

#include "core/enums.h"

/// The cast: twenty animals, five special visitors and the ten people of the character tray.
NAMED_ENUM_LIST(CharaNameEnum, Mao, Lu, Shizi, Tuzi, Houzi, Niao, Hema, Gou, Zhu, Yang, Baozi, Banma, Niu, Kaola,
                Xiongmao, Bianfu, Lang, Songshu, Qie, Huli, Special_MeiRenYu, Special_WaiXingRen, Special_TianShi,
                Special_XiaoJingLing, Special_XueRen, NewChara21, NewChara22, NewChara23, NewChara24, NewChara25,
                NewChara26, NewChara27, NewChara28, NewChara29, NewChara30);
