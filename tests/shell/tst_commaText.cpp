/*
 * Checks that ToCommaText and FromCommaText turn a string list into one line of comma-separated
 * text and back. Each roundTrip row must convert exactly in both directions. The reading rows hold
 * text that only has to parse, such as blanks used as separators, an unclosed quote or a trailing
 * comma.
 */
#include "commaText.h"
#include "tst_shellCore.h"

#include <QTest>

using zel::FromCommaText;
using zel::ToCommaText;

class TestCommaText : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty list") << QStringList{} << "";
        QTest::newRow("plain") << QStringList{"a123456789", "a987654321"} << "a123456789,a987654321";
        QTest::newRow("blank quoted") << QStringList{"pass word"} << "\"pass word\"";
        QTest::newRow("comma quoted") << QStringList{"a,b", "c"} << "\"a,b\",c";
        // A quote inside an entry is written twice, and the whole entry is then quoted.
        QTest::newRow("quote doubled") << QStringList{"say \"hi\""} << "\"say \"\"hi\"\"\"";
        QTest::newRow("control char quoted") << QStringList{QString("a\tb")} << "\"a\tb\"";
        QTest::newRow("empty entry between") << QStringList{"a", "", "b"} << "a,,b";
        // Letters outside ASCII are not a reason to quote, unlike blanks, commas, quotes or
        // control characters.
        QTest::newRow("accented, unquoted") << QStringList{QString::fromUtf8("senhá")} << QString::fromUtf8("senhá");
    }
    void roundTrip() {
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        QCOMPARE(ToCommaText(entries), text);
        QCOMPARE(FromCommaText(text), entries);
    }

    void reading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("unquoted blank separates") << "a1 a2" << QStringList{"a1", "a2"};
        QTest::newRow("blanks around commas") << "  a1 , a2  " << QStringList{"a1", "a2"};
        QTest::newRow("trailing comma") << "a1," << QStringList{"a1", ""};
        // A quote left open runs to the end of the text, so the comma inside it stays in the one
        // entry.
        QTest::newRow("unclosed quote") << "\"a1,a2" << QStringList{"a1,a2"};
        // Blanks alone read as no entries at all, while a trailing comma keeps an empty last
        // entry.
        QTest::newRow("only blanks") << "   " << QStringList{};
    }
    void reading() {
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QCOMPARE(FromCommaText(text), entries);
    }
};

// The test object is made on the heap, and the caller owns it.
QObject* newCommaTextTest() { return new TestCommaText; }

#include "tst_commaText.moc"
