#include "ui/frame/TfrmUnitInfo.h"

#include "core/common/Clock.h"
#include "core/common/Dates.h"
#include "core/data/TfrmDM.h"
#include "core/frame/ProgramValues.h"
#include "core/frame/UnitInfo.h"
#include "core/frame/UnitInfoStore.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/MessageBoxes.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUnitInfo::TfrmUnitInfo(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("单位信息"));
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    int row = 0;
    auto addField = [&](QWidget *field, const QString &objectName, const QString &caption) -> QLabel * {
        field->setObjectName(objectName);
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1);
        ++row;
        m_editable << label << field;
        return label;
    };
    auto lineEdit = [&](const QString &objectName, const QString &caption) {
        auto *edit = new QLineEdit(this);
        edit->setMinimumWidth(260);
        QLabel *label = addField(edit, objectName, caption);
        label->setObjectName(objectName + QStringLiteral("Label"));
        return edit;
    };
    lbeUnitCode = lineEdit(QStringLiteral("lbeUnitCode"), QStringLiteral("单位编码："));
    lbeUnitName = lineEdit(QStringLiteral("lbeUnitName"), QStringLiteral("单位名称："));
    dtpInput = new QDateEdit(this);
    dtpInput->setCalendarPopup(true);
    dtpInput->setDisplayFormat(Dates::displayFormat);
    Label1 = addField(dtpInput, QStringLiteral("dtpInput"), QStringLiteral("提交时间："));
    Label1->setObjectName(QStringLiteral("Label1"));
    lbeunitM = lineEdit(QStringLiteral("lbeunitM"), QStringLiteral("单位负责人："));
    lbeAccountM = lineEdit(QStringLiteral("lbeAccountM"), QStringLiteral("财务负责人："));
    lbeTableMaker = lineEdit(QStringLiteral("lbeTableMaker"), QStringLiteral("制表人："));

    auto button = [&](const QString &objectName, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(objectName);
        b->setAutoDefault(false);
        b->setMinimumSize(90, 32);
        return b;
    };
    agbEdit = button(QStringLiteral("agbEdit"), QStringLiteral("修改"));
    agbSave = button(QStringLiteral("agbSave"), QStringLiteral("保存"));
    agbCancel = button(QStringLiteral("agbCancel"), QStringLiteral("放弃"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(agbEdit);
    buttons->addWidget(agbSave);
    buttons->addWidget(agbCancel);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(18);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(agbEdit, &QPushButton::clicked, this, guarded([this](bool) { agbEditClick(); }));
    connect(agbSave, &QPushButton::clicked, this, guarded([this](bool) { agbSaveClick(); }));
    connect(agbCancel, &QPushButton::clicked, this, &QDialog::reject);

    // A failing read is shown like any other error; the dialog then opens empty, ready for input.
    RunCommand([this] { FormCreate(); });
    setEditing(lbeUnitCode->text().isEmpty());
}

void TfrmUnitInfo::FormCreate()
{
    dtpInput->setDate(Clock::today());
    const std::optional<UnitInfo> unit = UnitInfo::read(frmDM->ADOConYear);
    // A row without a unit code shows as no unit; saving still writes into that row.
    if (!unit || unit->unitId.isEmpty())
        return;
    lbeUnitCode->setText(unit->unitId);
    lbeUnitName->setText(unit->unitName);
    lbeunitM->setText(unit->unitMaster);
    lbeAccountM->setText(unit->financeMaster);
    lbeTableMaker->setText(unit->lister);
    if (unit->reportDate.isValid())
        dtpInput->setDate(unit->reportDate);
}

void TfrmUnitInfo::agbEditClick()
{
    setEditing(true);
}

void TfrmUnitInfo::agbSaveClick()
{
    if (lbeunitM->text().trimmed().isEmpty() || lbeTableMaker->text().trimmed().isEmpty()
        || lbeAccountM->text().trimmed().isEmpty()) {
        ShowHintBox(QStringLiteral("单位负责人或财务负责人后制表人没有填写"));
        return;
    }
    if (lbeUnitCode->text().trimmed().isEmpty()) {
        ShowHintBox(QStringLiteral("单位编号或本币名称不允许为空"));
        return;
    }
    UnitInfo unit;
    unit.unitId = lbeUnitCode->text();
    unit.unitName = lbeUnitName->text();
    unit.reportDate = dtpInput->date();
    unit.unitMaster = lbeunitM->text();
    unit.financeMaster = lbeAccountM->text();
    unit.lister = lbeTableMaker->text();
    const UnitInfoStore::Outcome outcome = UnitInfoStore::save(frmDM->ADOConYear, unit);

    gsUnitName = unit.unitName;
    gsUnitID = unit.unitId;
    gsUnitMaster = unit.unitMaster;
    gsFinanceMaster = unit.financeMaster;
    gsLister = unit.lister;
    setEditing(false);
    if (outcome == UnitInfoStore::Outcome::Updated) {
        emit unitUpdated();
        ShowHintBox(QStringLiteral("更新单位信息成功"));
    } else {
        ShowHintBox(QStringLiteral("增加单位信息成功"));
    }
}

void TfrmUnitInfo::setEditing(bool editing)
{
    for (QWidget *w : std::as_const(m_editable))
        w->setEnabled(editing);
    agbSave->setEnabled(editing);
}
