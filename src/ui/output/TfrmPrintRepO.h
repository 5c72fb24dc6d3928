#pragma once

#include "ui/output/PrintDialog.h"

// The print dialog of the through-2010 layout and of old-version data: the ten items (表一 to 表九 and the
// cover) to tick, printed or previewed through the year's template. Its buttons never take the focus, and
// Enter and Esc do nothing; the accelerators and the close box work.
class TfrmPrintRepO : public PrintDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintRepO(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
