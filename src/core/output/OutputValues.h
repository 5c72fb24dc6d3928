#pragma once

#include <QString>

// The program-wide values a filled template shows: the year and the unit's name and signatures.
struct OutputValues
{
    QString year;
    QString unitName;
    QString unitMaster;
    QString financeMaster;
    QString lister;
    QString currency;

    static OutputValues fromProgramValues();
};
