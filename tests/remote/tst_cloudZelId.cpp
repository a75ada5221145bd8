// The one rule by which the window's cloud page and zelctl's --cloud take a ZEL ID.

#include "cloudZelId.h"
#include "tst_remote.h"

#include <QTest>

using namespace zel::net;

// Each row gives the text as typed, what CleanZelId must make of it, and whether IsCloudZelId
// accepts the cleaned text; the rows show cleaning drops blanks, tabs and newlines and keeps every
// other character.
void TestCloudZelId::rule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<bool>("valid");
    // Accepted rows are ten characters beginning with a lowercase a and followed by digits or
    // ASCII letters.
    QTest::newRow("as the unit gives it") << "a123456789"
                                          << "a123456789" << true;
    QTest::newRow("letters after the a") << "abcdefghij"
                                         << "abcdefghij" << true;
    QTest::newRow("blanks inside removed") << "a12 345 6789"
                                           << "a123456789" << true;
    QTest::newRow("tab and newline around trimmed") << "\ta123456789\n"
                                                    << "a123456789" << true;
    QTest::newRow("starts with b") << "b123456789"
                                   << "b123456789" << false;
    QTest::newRow("starts with a capital A") << "A123456789"
                                             << "A123456789" << false;
    QTest::newRow("starts with a digit") << "1123456789"
                                         << "1123456789" << false;
    QTest::newRow("nine characters") << "a12345678"
                                     << "a12345678" << false;
    QTest::newRow("eleven characters") << "a1234567890"
                                       << "a1234567890" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("a path separator") << "a1234/6789"
                                      << "a1234/6789" << false;
    QTest::newRow("dots") << "a..4567890"
                          << "a..4567890" << false;
    // Ten characters long, yet rejected because é is outside ASCII, so length alone does not
    // decide.
    QTest::newRow("a letter outside ASCII")
        << QString::fromUtf8("a12345678é") << QString::fromUtf8("a12345678é") << false;
    // The literal is split so that \x01 is not read together with the following hex digits as one
    // longer escape.
    QTest::newRow("a control character inside") << "a1234\x01"
                                                   "6789"
                                                << "a1234\x01"
                                                   "6789"
                                                << false;
}

void TestCloudZelId::rule() {
    QFETCH(QString, typed);
    QFETCH(QString, clean);
    QFETCH(bool, valid);
    QCOMPARE(CleanZelId(typed), clean);
    // Validity is judged on the cleaned text, so the blank-filled row passes only because
    // CleanZelId ran first.
    QCOMPARE(IsCloudZelId(CleanZelId(typed)), valid);
}
