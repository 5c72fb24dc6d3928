#include "ui/frame/TfmAbout.h"

#include "core/common/AppTexts.h"
#include "core/data/InstallationSettings.h"
#include "core/data/ProgramFolder.h"

#include <QDesktopServices>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr int clientWidth = 411;
constexpr int clientHeight = 285;
}

TfmAbout::TfmAbout(QWidget *parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("青禾署决算报表系统"));
    setFixedSize(clientWidth, clientHeight);
    QFont base(QStringLiteral("宋体"));
    base.setPixelSize(12);
    setFont(base);

    QImageReader reader(picturePath(), "jpeg");
    m_background = reader.read();

    QLabel *maker = addLabel(InstallationSettings::makerName(), 9, 9, 16, true);
    maker->setObjectName(QStringLiteral("lblMaker"));
    QFont makerFont = maker->font();
    makerFont.setItalic(true);
    maker->setFont(makerFont);
    maker->setStyleSheet(QStringLiteral("color: rgb(128, 64, 0);"));
    maker->adjustSize();

    addLabel(QStringLiteral("欢迎使用本软件系统"), 91, 64, 21, true);

    QLabel *title = addLabel(AppTexts::appTitle, 0, 120, 14, true);
    title->setObjectName(QStringLiteral("lblTitle"));
    const int titleWidth = title->width();
    title->move(titleWidth >= clientWidth ? 1 : (clientWidth - titleWidth) / 2, 120);

    addLabel(QStringLiteral("联系电话："), 82, 166, 12);
    QLabel *phone = addLabel(InstallationSettings::makerPhone(), 156, 164, 14);
    phone->setObjectName(QStringLiteral("lblPhone"));
    QFont phoneFont = phone->font();
    phoneFont.setFamily(QStringLiteral("Courier New"));
    phone->setFont(phoneFont);
    phone->adjustSize();

    addLabel(QStringLiteral("公司主页："), 82, 189, 12);
    const QString web = InstallationSettings::makerWeb();
    addLink(web, QUrl::fromUserInput(web), 156, 186)->setObjectName(QStringLiteral("lblWeb"));

    addLabel(QStringLiteral("电子邮件："), 82, 213, 12);
    const QString mail = InstallationSettings::makerMail();
    addLink(mail, QUrl(QStringLiteral("mailto:") + mail), 156, 209)->setObjectName(QStringLiteral("lblMail"));

    QLabel *thanks = addLabel(QStringLiteral("欢迎与我们联系，对我们的产品和服务提出宝贵意见，谢谢！"), 32, 236, 12);
    thanks->setStyleSheet(QStringLiteral("color: rgb(0, 64, 128);"));

    auto *close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(335, 260, 75, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

QString TfmAbout::picturePath()
{
    return ProgramFolder::dataFile(QStringLiteral("About.jpg"));
}

void TfmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_background);
}

// A label without a background of its own, sized to its text.
QLabel *TfmAbout::addLabel(const QString &text, int left, int top, int pixelSize, bool bold)
{
    auto *label = new QLabel(text, this);
    QFont f = font();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    label->setFont(f);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel *TfmAbout::addLink(const QString &caption, const QUrl &url, int left, int top)
{
    QLabel *label = addLabel(QString(), left, top, 14);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(14);
    label->setFont(f);
    label->setTextFormat(Qt::RichText);
    label->setText(QStringLiteral("<a href=\"%1\" style=\"color: blue; text-decoration: underline;\">%2</a>")
                       .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), caption.toHtmlEscaped()));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    label->adjustSize();
    // A link the desktop cannot open does nothing.
    connect(label, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    return label;
}
