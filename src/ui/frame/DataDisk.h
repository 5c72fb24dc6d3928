#pragma once

class QWidget;

// Placeholder: the data disk of the main window's 报盘; it does nothing until it is built.
void WriteDataDisk(QWidget *owner);
