// zelr run as a user runs it from a terminal: --help and --version answer there, with no display
// and without opening the window (no data folder made, nothing else started).

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

class TestApp : public QObject {
    Q_OBJECT
private slots:
    void answersWithoutADisplay_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("answer"); // a line the output holds
        QTest::newRow("--version") << "--version"
                                   << "zelr " ZELR_VERSION_TEXT;
        QTest::newRow("-v") << "-v"
                            << "zelr " ZELR_VERSION_TEXT;
        QTest::newRow("--help") << "--help"
                                << "  -h, --help";
        QTest::newRow("-h") << "-h"
                            << "--version";
    }

    void answersWithoutADisplay() {
        QFETCH(QString, argument);
        QFETCH(QString, answer);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // No display of any kind, and Qt left to its own choice of platform (xcb here).
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.path() + "/xdg");
        environment.insert("LANG", "C.UTF-8");
        environment.insert("LC_ALL", "C.UTF-8");
        QProcess zelr;
        zelr.setProcessEnvironment(environment);
        zelr.setWorkingDirectory(home.path());
        zelr.start(QStringLiteral(ZELR_PATH), {argument});
        QVERIFY(zelr.waitForFinished(20000));

        QCOMPARE(zelr.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zelr.exitCode(), 0);
        const QString out = QString::fromUtf8(zelr.readAllStandardOutput());
        QVERIFY2(out.contains(answer), qPrintable(out));
        QCOMPARE(QString::fromUtf8(zelr.readAllStandardError()), QString());
        // The window never came: no data folder, no default backup.
        QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestApp)

#include "tst_app.moc"
