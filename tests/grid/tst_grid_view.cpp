#include <QtTest>
class TestGridView : public QObject
{
    Q_OBJECT
};
QTEST_MAIN(TestGridView)
#include "tst_grid_view.moc"
