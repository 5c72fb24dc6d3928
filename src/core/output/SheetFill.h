#pragma once

#include "core/output/CoverSheet.h"
#include "core/output/FixedSheet.h"
#include "core/output/ListSheets.h"

#include <QList>
#include <variant>

// What one item of the output fills: a one-record table's sheet, a list table's sheets or the cover.
using SheetFill = std::variant<FixedSheet, ListSheets, CoverSheet>;

// The sheets a fill writes, in their order.
QList<int> sheetsOf(const SheetFill &fill);
