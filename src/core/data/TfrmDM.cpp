/*
 * Creating the module publishes it through frmDM and opens the system database, keeping a
 * QzError's text instead of throwing it.
 */
#include "core/data/TfrmDM.h"

#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"

TfrmDM *frmDM = nullptr;

TfrmDM::TfrmDM()
{
    frmDM = this;
    try {
        ADOConSYS.open(ProgramFolder::systemDatabase());
    } catch (const QzError &e) {
        m_systemOpenError = e.text();
    }
}

TfrmDM::~TfrmDM()
{
    if (frmDM == this)
        frmDM = nullptr;
}
