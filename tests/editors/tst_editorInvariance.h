#pragma once

#include <QObject>

// Opening an entry and saving it unchanged is no edit: no byte of the image moves.
class TestEditorInvariance : public QObject {
    Q_OBJECT
private slots:
    void savingWithoutAChangeKeepsEveryByte_data();
    void savingWithoutAChangeKeepsEveryByte();
    void movingColoursKeepsTheOtherFields();
};
