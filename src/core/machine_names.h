/*
 * Lists the values of XLEnum and checks that the starting value agrees with them.
 */
#pragma once

#include "core/enums.h"

/// The machines that wear out.
NAMED_ENUM_LIST(XLEnum, none, XLBfC1, XLBfC2, XLBfC3, XLErC, XLErBC, XLJskChair, XLMzHeSuanChair, XLMzYiMiaoChair,
                XLMzGameBed, XLWkHeCiBed, XLWkSaoMiaoYi, XLWkGameChair, XLWkWuYingDengBed, XLYkGameChair, XLWgEarChair,
                XLEarBed, XLVisualChair, XLBfGameChair, XLEkGameDesk);

// Holds only while `none` is zero, since kNoMachine is value-initialised.
static_assert(kNoMachine == XLEnum::none);
