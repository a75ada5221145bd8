#pragma once

#include <QObject>

class TestConfigJson : public QObject {
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void roundTripOfRandomImages();
    void leavesOutFreeSlotsAndDigests();
    void digestsOnlyWhenAsked();
    void importErrors_data();
    void importErrors();
    void importWritesNamedForms();
};

