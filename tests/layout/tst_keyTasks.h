/*
 * Declares a Qt test with one data-driven slot, byKeysAlone.
 */
#pragma once

#include <QObject>

class TestKeyTasks : public QObject {
    Q_OBJECT
private slots:
    void byKeysAlone_data();
    void byKeysAlone();
};
