#pragma once

#include "core/common/QzError.h"

// A sum or difference of amounts beyond what an amount can hold; reported, never wrapped or cut.
class CurrencyOverflow : public QzError
{
public:
    CurrencyOverflow() : QzError(QStringLiteral("金额合计超出可计算的范围！")) {}
};
