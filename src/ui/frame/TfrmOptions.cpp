/*
 * Edits the autosave interval, in minutes, that is kept in the open year database. The constructor
 * builds the controls and then reads the stored interval into the field. Saving turns the field's
 * text into minutes, writes them to the database, and only after that changes gnInterval and tells
 * listeners through intervalSaved.
 */
#include "ui/frame/TfrmOptions.h"

#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/YearOptions.h"
#include "ui/common/ClampingSpinBox.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/MessageBoxes.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TfrmOptions::TfrmOptions(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("选项设置"));
    setFixedSize(326, 177);

    auto *group = new QGroupBox(QStringLiteral("自动保存时间间隔："), this);
    group->setGeometry(48, 24, 233, 73);
    speSaveTime = new ClampingSpinBox(group);
    speSaveTime->setObjectName(QStringLiteral("speSaveTime"));
    speSaveTime->setGeometry(24, 24, 73, 22);
    speSaveTime->setRange(YearOptions::minInterval, YearOptions::maxInterval);
    // Shown when the database holds no interval, as FormCreate then leaves the field alone.
    speSaveTime->setValue(10);
    auto *minutes = new QLabel(QStringLiteral("分钟"), group);
    minutes->setGeometry(105, 24, 60, 22);

    agbSave = new QPushButton(QStringLiteral("保存"), this);
    agbSave->setObjectName(QStringLiteral("agbSave"));
    agbSave->setGeometry(56, 118, 100, 41);
    agbClose = new QPushButton(QStringLiteral("退出"), this);
    agbClose->setObjectName(QStringLiteral("agbClose"));
    agbClose->setGeometry(176, 118, 100, 41);
    // Without this, Enter in the number field would press one of the buttons.
    for (QPushButton *b : {agbSave, agbClose})
        b->setAutoDefault(false);

    connect(agbSave, &QPushButton::clicked, this, guarded([this](bool) { agbSaveClick(); }));
    connect(agbClose, &QPushButton::clicked, this, &QDialog::reject);

    // A failing read is shown like any other error; the field then keeps 10.
    RunCommand([this] { FormCreate(); });
}

void TfrmOptions::FormCreate()
{
    if (const std::optional<int> stored = YearOptions::storedInterval(frmDM->ADOConYear))
        speSaveTime->setValue(*stored); // the field brings it into 1 to 30
}

void TfrmOptions::agbSaveClick()
{
    // The text is converted rather than the field's value being read, and the result is put back
    // so that the user sees the number that is stored.
    const int minutes = YearOptions::intervalFromText(speSaveTime->cleanText());
    speSaveTime->setValue(minutes);
    // The program never makes the options row; without it nothing can be kept, so the interval in use stays.
    if (!YearOptions::storeInterval(frmDM->ADOConYear, minutes)) {
        ShowHintBox(QStringLiteral("年度数据库中没有设置参数记录，更新设置参数失败！"));
        return;
    }
    // Reached only after a successful store, so the interval in use and the stored one agree.
    // gnInterval is set before the signal, so a receiver may read either.
    gnInterval = minutes;
    emit intervalSaved(minutes);
    ShowHintBox(QStringLiteral("更新设置参数成功！"));
}
