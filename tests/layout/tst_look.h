/*
 * Declares the look test: a data-driven screen walk and one fixed check.
 */
#pragma once

#include <QObject>

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void everyScreenReadsAndWeighsRight_data();
    void everyScreenReadsAndWeighsRight();
    void theCheckCatchesFaintText();
};
