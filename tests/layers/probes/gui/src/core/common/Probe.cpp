#include <QString>
  #  include <QtGui/QColor>
