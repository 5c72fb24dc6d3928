#pragma once

class QWidget;

// 报盘: writes the data disk of the current year into a folder the user picks. Runs as a whole command: its
// refusals and errors are shown here and it never throws.
void miOutputDataClick(QWidget *parent);
