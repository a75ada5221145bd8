/*
 * Declares the layout-check test: one data-driven slot and its row supplier.
 */
#pragma once

#include <QObject>

class TestLayoutCheck : public QObject {
    Q_OBJECT
private slots:
    void findsTextCutOff_data();
    void findsTextCutOff();
};
