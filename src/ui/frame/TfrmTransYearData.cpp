/*
 * Carries last year's closing balances into the current year's tables. The constructor derives
 * both years from gsCurYear and shows them read-only; the button's handler finds last year's
 * database from the field, opens it as ADOConLyear, asks for confirmation and runs CarryForward
 * behind a progress window. The outcome is held in two locals and reported once that window is
 * gone.
 */
#include "ui/frame/TfrmTransYearData.h"

#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/CarryForward.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

TfrmTransYearData::TfrmTransYearData(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTransYearData"));
    setWindowTitle(QStringLiteral("年度数据结转"));
    setFixedSize(380, 250);

    auto *group = new QGroupBox(QStringLiteral("转换年度"), this);
    group->setGeometry(24, 16, 332, 88);
    // Makes one captioned row and returns its edit. The field is read-only because agbTransClick
    // builds the database path from its text: a typed year would lead to another file than the one
    // derived from gsCurYear.
    const auto yearField = [group](const char *name, const QString &caption, int top) {
        auto *label = new QLabel(caption, group);
        label->setGeometry(24, top, 80, 22);
        auto *edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(108, top, 120, 22);
        edit->setReadOnly(true);
        label->setBuddy(edit);
        return edit;
    };
    lbeLastYear = yearField("lbeLastYear", QStringLiteral("上一年度："), 24);
    lbeCurYear = yearField("lbeCurYear", QStringLiteral("当前年度："), 54);

    // Colours the text through the label's own palette, changing only WindowText, so the rest of
    // the dialog's look still applies.
    const auto warningLabel = [this](const char *name, const QString &text, int top) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(name));
        QPalette red = label->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(red);
        label->setGeometry(24, top, 332, 20);
    };
    warningLabel("Label1", QStringLiteral("本功能将上年的年末数结转成本年的年初数"), 116);
    warningLabel("Label2", QStringLiteral("此功能将删除【表8】,【表9】中已录入的信息"), 142);

    agbTrans = new QPushButton(QStringLiteral("转换"), this);
    agbTrans->setObjectName(QStringLiteral("agbTrans"));
    agbTrans->setGeometry(72, 182, 100, 41);
    agbCancel = new QPushButton(QStringLiteral("放弃"), this);
    agbCancel->setObjectName(QStringLiteral("agbCancel"));
    agbCancel->setGeometry(208, 182, 100, 41);
    // Enter must not start the conversion or leave the dialog by way of an automatic default
    // button.
    for (QPushButton *b : {agbTrans, agbCancel})
        b->setAutoDefault(false);

    connect(agbTrans, &QPushButton::clicked, this, guarded([this](bool) { agbTransClick(); }));
    connect(agbCancel, &QPushButton::clicked, this, &QDialog::reject);

    lbeLastYear->setText(CarryForward::previousYear(gsCurYear));
    lbeCurYear->setText(gsCurYear);
}

void TfrmTransYearData::agbTransClick()
{
    const QString lastYearDatabase = ProgramFolder::yearDatabase(lbeLastYear->text());
    // Checked before opening, so a missing year gets its own plain message instead of a database
    // error.
    if (!QFileInfo::exists(lastYearDatabase)) {
        ShowHintBox(QStringLiteral("上年数据不存在，不能进行结转"));
        return;
    }
    // A failure to open is left to the command's own error box.
    frmDM->ADOConLyear.open(lastYearDatabase);

    // Asked after last year's database has opened, so the user confirms only a run that can begin.
    // An answer other than Yes leaves this year's tables untouched.
    if (ConfirmBox(QStringLiteral("本功能将上年的年末数结转成本年的年初数，是否要数据结转？ "),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Question)
        != QMessageBox::Yes)
        return;

    // Stays false unless run returns normally, so an exception caught below leads to the failure
    // message. The reason stays empty for errors that have no text meant for the user.
    bool carried = false;
    QString why;
    {
        // Four steps of 10 fill the maximum of 40. The enclosing block destroys the window before
        // a message box is shown, on success and on failure alike.
        ProgressWindow progress(40);
        try {
            CarryForward::run(frmDM->ADOConLyear, frmDM->ADOConYear, [&progress] { progress.step(10); });
            carried = true;
        } catch (const DbFileError &e) {
            // A database file that could not be read or written is the user's to mend: it is named, with the reason.
            why = u'\n' + e.text();
        } catch (const UncarriedBalance &e) {
            // So is a balance of last year that no amount can hold.
            why = u'\n' + e.text();
        } catch (const QzError &) {
            // The transaction is rolled back: this year's tables are as they were.
        }
    }
    if (!carried) {
        ShowHintBox(QStringLiteral("结转数据失败！") + why);
        return;
    }
    frmDM->ADOConLyear.close();
    ShowHintBox(QStringLiteral("结转数据成功！"));
}
