#pragma once

#include <QMainWindow>
#include <array>

class ElidedLabel;

// The application's main window, created once after the login and alive until the program ends. Its creation
// opens the year chosen at login and fills the status bar; its menu and toolbar carry every command, each of
// which opens the window that fits the year and the data version.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Status panel 2 from gsUnitID and gsUnitName (after the unit dialog).
    void showUnitPanel();
    // Status panel 3 from gnInterval (after the options dialog has saved).
    void showIntervalPanel();

private:
    void createMenu();
    void createToolBar();
    void createStatusBar();
    void showPanelText(int panel, const QString &text);
    void FormCreate();

    void miTransYearDataClick();
    void miExitClick();
    void miUnitInfoClick();
    void miInReportClick();
    void miAuditingClick();
    void miOutputDataClick();
    void miPrintClick();
    void miExportClick();
    void miOptionsClick();
    void miHelpClick();
    void miAboutClick();

    std::array<ElidedLabel *, 5> m_panels{};
};

extern TfrmMain *frmMain;
