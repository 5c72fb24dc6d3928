#pragma once

#include "core/data/DataSet.h"
#include "core/data/DbConnection.h"

#include <QString>

// The data module: the three connections every window binds its statements to, and the dataset of the banded
// audit list. Created first at start, alive until the program ends; its creation opens the system database.
class TfrmDM
{
public:
    TfrmDM();
    ~TfrmDM();
    TfrmDM(const TfrmDM &) = delete;
    TfrmDM &operator=(const TfrmDM &) = delete;

    // Why the system database could not be opened at creation; empty when it opened.
    const QString &systemOpenError() const { return m_systemOpenError; }

    DbConnection ADOConSYS{QStringLiteral("ADOConSYS")};
    DbConnection ADOConYear{QStringLiteral("ADOConYear")};
    DbConnection ADOConLyear{QStringLiteral("ADOConLyear")};
    DataSet dsResult;

private:
    QString m_systemOpenError;
};

extern TfrmDM *frmDM;
