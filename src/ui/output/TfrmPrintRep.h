#pragma once

#include "ui/output/PrintDialog.h"

// The print dialog of the 2011-onward reports: the twelve items (the report tables and the cover) to tick,
// printed or previewed through the year's report template.
class TfrmPrintRep : public PrintDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintRep(QWidget *parent = nullptr);
};
