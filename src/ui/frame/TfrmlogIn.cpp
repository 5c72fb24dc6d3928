/*
 * Lets the user choose an account year and enter the password before the program goes on. The
 * years come from the system database, which is opened here if it is not open yet, and they are
 * read again after the year manager closes. A successful login puts the chosen year into gsCurYear
 * and then accepts the dialog; ShowLoginDialog turns that result into a bool.
 */
#include "ui/frame/TfrmlogIn.h"

#include "core/common/AppTexts.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/AccountYears.h"
#include "core/frame/LoginPassword.h"
#include "core/frame/ProgramValues.h"
#include "core/platform/PasswordStore.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/MessageBoxes.h"
#include "ui/frame/PasswordEdit.h"
#include "ui/frame/TfmChgPwd.h"
#include "ui/frame/TfrmManageYear.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace {
// Sizes the font in pixels, not points, so the text keeps its proportion to the fixed pixel
// geometry whatever the screen's resolution setting.
QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QPixmap logoPicture()
{
    // The circle is 57 wide and starts at 1, which leaves one pixel free on each side (1 + 57 + 1
    // = 59) for its smoothed edge.
    QPixmap picture(59, 59);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x2e, 0x7d, 0x32));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 57, 57);
    p.setPen(Qt::white);
    p.setFont(pixelFont(QStringLiteral("隶书"), 34));
    p.drawText(QRect(0, 0, 59, 59), Qt::AlignCenter, QStringLiteral("青"));
    return picture;
}

// Takes a button out of the automatic default handling, so that moving the focus to another button
// does not make that one answer Enter; agbnLogin is made the default explicitly.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}
} // namespace

TfrmlogIn::TfrmlogIn(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmlogIn"));
    setWindowTitle(AppTexts::appTitle);
    setFixedSize(467, 317);
    setFont(pixelFont(QStringLiteral("宋体"), 13));

    auto *band = new QFrame(this);
    band->setGeometry(0, 0, 467, 65);
    band->setFrameShape(QFrame::NoFrame);
    auto *logo = new QLabel(band);
    logo->setGeometry(3, 3, 59, 59);
    logo->setPixmap(logoPicture());
    auto *caption = new QLabel(QStringLiteral("青禾署决算报表系统"), band);
    caption->setFont(pixelFont(QStringLiteral("隶书"), 24));
    caption->setGeometry(72, 4, 390, 32);
    auto *edition = new QLabel(QStringLiteral("录入版 V8.0"), band);
    edition->setFont(pixelFont(QStringLiteral("隶书"), 16));
    edition->setGeometry(72, 40, 390, 22);

    auto *yearLabel = new QLabel(QStringLiteral("报表年度"), this);
    yearLabel->move(192, 120);
    cbxYear = new QComboBox(this);
    cbxYear->setObjectName(QStringLiteral("cbxYear"));
    cbxYear->setEditable(false);
    cbxYear->setGeometry(264, 114, 174, cbxYear->sizeHint().height());
    // Lets eventFilter see the box's mouse and key events before the box itself acts on them.
    cbxYear->installEventFilter(this);

    auto *passwordLabel = new QLabel(QStringLiteral("用户口令："), this);
    passwordLabel->move(192, 167);
    edpassword = new PasswordEdit(this);
    edpassword->setObjectName(QStringLiteral("edpassword"));
    edpassword->setGeometry(264, 162, 174, 21);

    agbnManageYear = makeButton(this, "agbnManageYear", QStringLiteral("年度管理"), {32, 96, 137, 30});
    agbnChangepass = makeButton(this, "agbnChangepass", QStringLiteral("修改口令"), {32, 160, 137, 30});
    agbnLogin = makeButton(this, "agbnLogin", QStringLiteral("登录"), {120, 224, 136, 41});
    agbnClose = makeButton(this, "agbnClose", QStringLiteral("退出"), {296, 224, 136, 41});
    // Enter in the password field logs in.
    agbnLogin->setDefault(true);

    connect(agbnLogin, &QPushButton::clicked, this, guarded([this](bool) { agbnLoginClick(); }));
    connect(agbnChangepass, &QPushButton::clicked, this, guarded([this](bool) { agbnChangepassClick(); }));
    connect(agbnManageYear, &QPushButton::clicked, this, guarded([this](bool) { agbnManageYearClick(); }));
    connect(agbnClose, &QPushButton::clicked, this, &QDialog::reject);

    edpassword->setFocus();
    // Run last, when the controls exist. Through RunCommand a failing database is reported and the
    // dialog still opens, with the year manager within reach.
    RunCommand([this] { LoadYearList(); });
}

bool TfrmlogIn::eventFilter(QObject *watched, QEvent *event)
{
    // A press of the mouse or of a key can open the year list, so the position is put right on
    // both. The event is not consumed here: it goes on to the base class and then to the box.
    if (watched == cbxYear && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        keepNativePosition();
    return QDialog::eventFilter(watched, event);
}

// Under a window manager the native window of this frameless dialog can take its place inside the manager's frame,
// (0, 0), for its place on the screen until it is next moved, and the year list would then open that far from its
// box. The dialog's own position is the right one: it is handed to the native window before the list opens.
void TfrmlogIn::keepNativePosition()
{
    // The handle is null until the dialog has a native window; there is nothing to correct then.
    QWindow *native = windowHandle();
    if (native && native->position() != pos())
        native->setPosition(pos());
}

void TfrmlogIn::LoadYearList()
{
    // Cleared before anything can fail, so an error leaves an empty box and not years that may be
    // out of date. With an empty box the login is refused.
    cbxYear->clear();
    if (!frmDM)
        return;
    // The system database may have failed to open at start; try again, so its error is the one shown.
    if (!frmDM->ADOConSYS.isOpen())
        frmDM->ADOConSYS.open(ProgramFolder::systemDatabase());
    cbxYear->addItems(AccountYears(frmDM->ADOConSYS).list());
    if (cbxYear->count() > 0)
        cbxYear->setCurrentIndex(0);
}

void TfrmlogIn::agbnLoginClick()
{
    const QString stored = LoginPassword::storedOrEmpty(PasswordStore::installed());
    // An index below 0 means that there is no year to log in to. This ends the command before the
    // password is compared.
    if (cbxYear->currentIndex() < 0)
        AbortWithHint(QStringLiteral("年度不存在，请执行【年度管理】建立新的年度！"));
    if (!LoginPassword::matchesAtLogin(stored, edpassword->text())) {
        // The rejected text is selected, so the next typing replaces it. The dialog stays open and
        // gsCurYear is unchanged.
        edpassword->setFocus();
        edpassword->selectAll();
        ShowMessageBox(AppTexts::appTitle, QStringLiteral("口令不正确"));
        return;
    }
    // Set before accept, because the caller goes on with this year as soon as ShowLoginDialog
    // returns true.
    gsCurYear = cbxYear->currentText();
    accept();
}

void TfrmlogIn::agbnChangepassClick()
{
    TfmChgPwd dialog;
    dialog.exec();
}

void TfrmlogIn::agbnManageYearClick()
{
    {
        // The inner block destroys the manager before the years are read again.
        TfrmManageYear manager;
        manager.exec();
    }
    // Years may have been added or deleted. The reload selects the first entry, so a choice made
    // before opening the manager is not kept.
    LoadYearList();
    // Typing goes on into the password field, as when the dialog opened.
    activateWindow();
    edpassword->setFocus();
}

// The dialog lives only for this call; the chosen year outlives it in gsCurYear.
bool ShowLoginDialog()
{
    TfrmlogIn dialog;
    return dialog.exec() == QDialog::Accepted;
}
