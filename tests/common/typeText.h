#pragma once
// Types any text into a widget key by key, characters beyond Latin-1 included (QTest::keyClicks
// knows only the keys of a Latin-1 keyboard).

#include <QTest>

namespace zelrtest {

inline void typeText(QWidget* widget, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace zelrtest
