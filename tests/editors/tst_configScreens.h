/*
 * Declares a QObject whose private slots Qt Test runs as tests; each _data slot supplies rows to
 * its namesake.
 */
#pragma once

#include <QObject>

class TestConfigScreens : public QObject {
    Q_OBJECT
private slots:
    void tablesMenuCountsFindings();
    void touchingAFindingOpensItsEditor();
    void noteOnlyAfterASaveThatAddsAFinding();
    void patchMapFromFixturesList();
    void patchMapChannelsAreReadOut_data();
    void patchMapChannelsAreReadOut();
    void patchMapUsesTheWidth_data();
    void patchMapUsesTheWidth();
};
