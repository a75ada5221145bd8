/*
 * Declares Qt Test slots: fixtureType_data feeds rows to fixtureType; search runs alone.
 */
#pragma once

#include <QObject>

class TestZelctlFixtureTypes : public QObject {
    Q_OBJECT
private slots:
    void fixtureType_data();
    void fixtureType();
    void search();
};
