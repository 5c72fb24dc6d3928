#pragma once

#include <QWidget>

class ElidedLabel;
class QLabel;
class QPushButton;
class ReportGrid;
class ReportGridModel;
struct ReportTable;

// One report tab of the entry window: a header panel 80 pixels high with the table's title, date, form number,
// money unit and unit name, above the table's grid.
class ReportTabPage : public QWidget
{
    Q_OBJECT

public:
    ReportTabPage(const ReportTable &table, ReportGridModel &cells, QWidget *parent = nullptr);

    ReportGrid *grid() const { return m_grid; }
    // The date line of the year, and the money-unit and unit-name texts from the program-wide values.
    void showHeaderTexts(const QString &yearText);
    // 导出模板 and 追加导入项目信息 at the left of the header panel (bbnmodel3 and bbnInRecord3 on 表三, and so on
    // by report number).
    std::pair<QPushButton *, QPushButton *> addProjectListButtons();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeLabels();

    QWidget *m_header;
    QLabel *m_title;
    QLabel *m_date;
    QLabel *m_formNumber;
    QLabel *m_currency;
    ElidedLabel *m_unit;
    int m_reportNumber;
    ReportGrid *m_grid;
};
