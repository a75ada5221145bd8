/*
 * Checks the zel-sim command line. ParseZelSimArguments fills a TZelSimOptions or fails with an
 * error text, and faults.Describe() lists the faults it turned on. SpreadUnits expands one unit
 * config into one config per unit, and FaultsOfUnit tells which of those units carries the faults.
 * Every test builds its argument list from one space-separated line.
 */
#include "tst_zelsim.h"
#include "zelSimOptions.h"
#include "zelSimUnits.h"

#include <QTest>

namespace {

// Prepends the program name as the first argument and splits on spaces, skipping empty parts, so
// an empty line yields the name alone. No value can therefore contain a space.
QStringList args(const QString& line) {
    return QStringList{QStringLiteral("zel-sim")} + line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// Each row gives flags and the exact Describe() list they must produce, written "name=value" for
// faults that take a value. The "silent relay" row also passes --relay, and only relay-silent is
// listed, so --relay itself is not a fault.
void TestZelSimOptions::faultFlags_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("none") << QString() << QStringList{};
    QTest::newRow("refuse pages") << "--refuse-pages-from 12" << QStringList{"refuse-pages-from=12"};
    QTest::newRow("silent") << "--silent-after 0" << QStringList{"silent-after=0"};
    QTest::newRow("drop") << "--drop-after-pages 5" << QStringList{"drop-after-pages=5"};
    QTest::newRow("markers once") << "--markers-differ once" << QStringList{"markers-differ=once"};
    QTest::newRow("markers always") << "--markers-differ always" << QStringList{"markers-differ=always"};
    QTest::newRow("format") << "--format-version-1" << QStringList{"format-version-1"};
    QTest::newRow("usb") << "--no-usb" << QStringList{"no-usb"};
    QTest::newRow("editor here") << "--other-editor local" << QStringList{"other-editor=local"};
    QTest::newRow("editor via relay") << "--other-editor relay" << QStringList{"other-editor=relay"};
    QTest::newRow("junk and split") << "--junk --split-writes" << QStringList{"junk", "split-writes"};
    QTest::newRow("delay") << "--delay-ms 250" << QStringList{"delay-ms=250"};
    QTest::newRow("silent relay") << "--relay --relay-silent" << QStringList{"relay-silent"};
    QTest::newRow("torn image") << "--torn-image-on-restart" << QStringList{"torn-image-on-restart"};
    QTest::newRow("pages from anyone") << "--pages-from-any-remote" << QStringList{"pages-from-any-remote"};
    QTest::newRow("duplicate answers") << "--duplicate-page-answers" << QStringList{"duplicate-page-answers"};
}

void TestZelSimOptions::faultFlags() {
    QFETCH(QString, line);
    QFETCH(QStringList, faults);
    TZelSimOptions options;
    QString error;
    QVERIFY2(ParseZelSimArguments(args(line), options, error), qPrintable(error));
    QCOMPARE(options.faults.Describe(), faults);
}

// Every row must make parsing fail and must leave an error text. "a12345" is shorter than the
// ten-character IDs used elsewhere, such as "a123456789".
void TestZelSimOptions::wrongValues_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("negative delay") << "--delay-ms -1";
    QTest::newRow("not a number") << "--refuse-pages-from ten";
    QTest::newRow("unknown markers mode") << "--markers-differ sometimes";
    QTest::newRow("unknown editor") << "--other-editor elsewhere";
    QTest::newRow("short ID") << "--id a12345";
    // The ID names the default image file and reaches logs and terminals: the program's own rule.
    QTest::newRow("ID with ESC") << "--id a1234\x1b"
                                    "6789";
    QTest::newRow("ID with CR") << "--id a1234\r6789";
    QTest::newRow("ID with BEL") << "--id a1234\a6789";
    // QChar(0x9b) is a code point in the C1 control range, a control character that is not ASCII.
    QTest::newRow("ID with a C1 character") << QString("--id a1234") + QChar(0x9b) + "6789";
    QTest::newRow("ID with a slash") << "--id a12/456789";
    QTest::newRow("ID with a non-ASCII letter") << "--id a1234ç6789";
    QTest::newRow("not an address") << "--address localhost";
    QTest::newRow("IPv6") << "--address ::1";
    QTest::newRow("unknown option") << "--explode";
    QTest::newRow("stray argument") << "unit";
    QTest::newRow("no keep-alive period") << "--relay --keepalive-ms 0";
    QTest::newRow("no remotes admitted") << "--max-remotes 0";
    QTest::newRow("counter beyond a byte") << "--change-counter 256";
    QTest::newRow("page beyond the image") << "--refuse-pages-from 1024";
    QTest::newRow("wrong page beyond the image") << "--wrong-page-from 5000";
    QTest::newRow("drop before any page") << "--drop-after-pages 0";
    QTest::newRow("delay of hours") << "--delay-ms 99999999";
    QTest::newRow("restart of days") << "--restart-ms 999999999";
    QTest::newRow("no units") << "--units 0";
    QTest::newRow("one image file for many units") << "--units 3 --image one.image";
    QTest::newRow("faults on a unit that is not there") << "--units 3 --fault-unit 4";
    QTest::newRow("faults on unit zero") << "--units 3 --fault-unit 0";
}

// Failing alone is not enough: an empty error text would fail the row as well.
void TestZelSimOptions::wrongValues() {
    QFETCH(QString, line);
    TZelSimOptions options;
    QString error;
    QVERIFY(!ParseZelSimArguments(args(line), options, error));
    QVERIFY(!error.isEmpty());
}

// --relay-address sets both where the unit registers and where the relay listens, while --address
// moves only the unit. allowNonLoopback stays off.
void TestZelSimOptions::unitAndRelayTogetherRegister() {
    TZelSimOptions options;
    QString error;
    QVERIFY(ParseZelSimArguments(args(QStringLiteral("--unit --relay --relay-address 127.0.0.7 --address 127.0.0.8")),
                                 options, error));
    QVERIFY(options.runUnit && options.runRelay);
    QCOMPARE(options.unit.relayAddress, QHostAddress(QStringLiteral("127.0.0.7")));
    QCOMPARE(options.relay.address, QHostAddress(QStringLiteral("127.0.0.7")));
    QCOMPARE(options.unit.address, QHostAddress(QStringLiteral("127.0.0.8")));
    QVERIFY(!options.unit.allowNonLoopback);

    // A relay alone runs no unit; a unit alone registers nowhere.
    QVERIFY(ParseZelSimArguments(args(QStringLiteral("--relay")), options = {}, error));
    QVERIFY(!options.runUnit);
    QVERIFY(ParseZelSimArguments(args(QString()), options = {}, error));
    QVERIFY(options.runUnit && options.unit.relayAddress.isNull());
    // With no arguments the unit runs alone, with the default image named after the default ID
    // a123456789.
    QCOMPARE(options.unit.imageFile, QStringLiteral("zel-sim-a123456789.image"));
}

// Many units: each on the next address with the next ZEL ID and its own image; the faults only where named.
void TestZelSimOptions::manyUnits_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QList<bool>>("faulty");
    QTest::newRow("one unit") << "--units 1 --image own.image --silent-after 0" << QStringList{"a123456789"}
                              << QStringList{"127.0.0.1"} << QList<bool>{true};
    QTest::newRow("three, the second faulty")
        << "--units 3 --address 127.0.0.10 --silent-after 0 --fault-unit 2"
        << QStringList{"a123456789", "a123456790", "a123456791"}
        << QStringList{"127.0.0.10", "127.0.0.11", "127.0.0.12"} << QList<bool>{false, true, false};
    QTest::newRow("digits carry, width kept")
        << "--units 2 --id a000000009 --silent-after 0" << QStringList{"a000000009", "a000000010"}
        << QStringList{"127.0.0.1", "127.0.0.2"} << QList<bool>{true, true};
}

// Every row sets --silent-after 0, so a unit counts as faulty exactly when its silentAfterPackets
// is 0. With several units, images go into the "images" folder passed to SpreadUnits.
void TestZelSimOptions::manyUnits() {
    QFETCH(QString, line);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, addresses);
    QFETCH(QList<bool>, faulty);
    TZelSimOptions options;
    QString error;
    QVERIFY2(ParseZelSimArguments(args(line), options, error), qPrintable(error));
    QList<TZelSimUnitConfig> configs;
    QVERIFY2(SpreadUnits(options.unit, options.units, QStringLiteral("images"), configs, error), qPrintable(error));
    QCOMPARE(configs.size(), ids.size());
    for (int i = 0; i < configs.size(); ++i) {
        QCOMPARE(configs[i].zelId, ids[i]);
        QCOMPARE(configs[i].address.toString(), addresses[i]);
        QCOMPARE(configs[i].imageFile,
                 configs.size() == 1 ? QStringLiteral("own.image") : "images/zel-sim-" + ids[i] + ".image");
        QCOMPARE(FaultsOfUnit(options, i).silentAfterPackets == 0, faulty[i]);
    }
}

void TestZelSimOptions::unitsRunOutOfAddressesOrIds() {
    TZelSimUnitConfig first;
    first.address = QHostAddress(QStringLiteral("127.0.0.250"));
    QList<TZelSimUnitConfig> configs;
    QString error;
    QVERIFY(SpreadUnits(first, 5, {}, configs, error)); // up to 127.0.0.254
    QVERIFY(!SpreadUnits(first, 6, {}, configs, error));
    first.address = QHostAddress(QStringLiteral("127.0.0.1"));
    first.zelId = QStringLiteral("a999999998");
    QVERIFY(SpreadUnits(first, 2, {}, configs, error));
    QVERIFY(!SpreadUnits(first, 3, {}, configs, error));
    QVERIFY(!error.isEmpty());
}
