#pragma once

#include <QDialog>

class QPushButton;
class QSpinBox;

// The options dialog: the autosave interval of the entry windows, kept in the year database's options row.
class TfrmOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmOptions(QWidget *parent = nullptr);

signals:
    // The interval was stored and is now the one in use (gnInterval).
    void intervalSaved(int minutes);

private:
    void FormCreate();
    void agbSaveClick();

    QSpinBox *speSaveTime = nullptr;
    QPushButton *agbSave = nullptr;
    QPushButton *agbClose = nullptr;
};
