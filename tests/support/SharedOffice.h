#pragma once

#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"

#include <memory>

// The real office of a test program: started once, and every spreadsheet the program opens goes to it while this
// object lives. Only tests that link the platform library include it.
class SharedOffice
{
public:
    SharedOffice() : m_office(OfficeProcess::start())
    {
        const std::shared_ptr<OfficeProcess> office = m_office;
        Spreadsheet::setStarter([office] { return std::make_unique<UnoSpreadsheet>(office); });
    }
    ~SharedOffice() { Spreadsheet::setStarter({}); }
    SharedOffice(const SharedOffice &) = delete;
    SharedOffice &operator=(const SharedOffice &) = delete;

private:
    std::shared_ptr<OfficeProcess> m_office;
};
