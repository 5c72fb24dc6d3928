#pragma once

// The two shapes of the annual report: nine tables up to 2010 (also for old-version data of any year), eleven
// tables from 2011.
enum class ReportLayout {
    Layout2010,
    Layout2011,
};
