/*
 * A single empty test, which passes whenever the program runs.
 */
#include <QTest>
class Stub : public QObject { Q_OBJECT private slots: void ok() {} };
QTEST_GUILESS_MAIN(Stub)
#include "test_module1_stub.moc"
