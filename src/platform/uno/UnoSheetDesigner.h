#pragma once

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/uno/Any.hxx>

#include <QString>

class UnoSpreadsheet;

// Lays out the workbook that a spreadsheet has open, for the templates the build makes: sheets, formulas,
// formats, merged cells, fonts, borders and sizes. Ranges are given in A1 form ("A1:D3"), sizes in
// millimetres. Cell values are written through the spreadsheet itself.
class UnoSheetDesigner
{
public:
    explicit UnoSheetDesigner(UnoSpreadsheet &spreadsheet) : m_spreadsheet(spreadsheet) {}

    // The first call names the workbook's first sheet; later calls append a sheet. The sheet becomes active.
    void addSheet(const QString &name);
    void writeFormula(const QString &cell, const QString &formula);
    void setNumberFormat(const QString &range, const QString &code);
    void merge(const QString &range);
    void setWrapped(const QString &range);
    void setShrunkToFit(const QString &range);
    void setBold(const QString &range);
    void setFontSize(const QString &range, double points);
    void setAlignment(const QString &range, const QString &horizontal); // left, center, right
    void setVerticalAlignment(const QString &range, const QString &vertical); // top, center, bottom
    void setBorders(const QString &range);
    void setColumnWidth(const QString &column, double millimetres);
    void setRowHeight(int row, double millimetres);
    // The active sheet's pages get a page style of their own (named after the sheet): a centred header and
    // footer, where "&P" stands for the page number, and the orientation. An empty text turns the part off.
    void setPageHeader(const QString &text);
    void setPageFooter(const QString &text);
    void setLandscape();

private:
    // The active sheet's own page style, made on first use.
    css::uno::Reference<css::beans::XPropertySet> pageStyle();
    void setHeaderOrFooter(bool header, const QString &text);
    void setRangeProperty(const QString &range, const char *name, const css::uno::Any &value);
    UnoSpreadsheet &m_spreadsheet;
    int m_sheets = 0;
};
