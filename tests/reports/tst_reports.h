/*
 * Declares the report cases; each _data slot feeds rows to the case of the same name, and
 * initTestCase checks that the PDF tools are present.
 */
#pragma once

#include <QObject>

class TestReports : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfHoldsEveryAddressAndSchedule_data();
    void pdfHoldsEveryAddressAndSchedule();
    void everyPageCarriesTheUnit_data();
    void everyPageCarriesTheUnit();
    void namesNeverBecomeMarkup();
    void readsInEnglish();
};
