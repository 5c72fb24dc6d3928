#pragma once

#include <QString>

// Hands a PDF file to the default print queue (lp) as a job of that name and returns once the queue holds it.
// Returns why it could not, naming the queue, or an empty text.
QString printPdf(const QString &pdfPath, const QString &jobName);
