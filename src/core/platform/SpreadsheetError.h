#pragma once

#include "core/common/QzError.h"

// A spreadsheet call that failed: the office could not be started, a file would not open or save, a call was
// refused, hung or found the office gone. The text is what the user is shown.
class SpreadsheetError : public QzError
{
public:
    using QzError::QzError;
};
