#pragma once

// What a filled sheet gets at its top before its values.
enum class SheetHeading {
    UnitHeader, // A3: "单位：" and the unit name
    CurrencyHeader, // A3: "单位：" and the money unit
    AuditTitle, // A1: the year, "年", the unit name and "决算汇审表"
    None,
};
