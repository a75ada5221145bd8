#pragma once
// "Relatórios": the paperwork of the unit, or of the backup file open: the sheets chosen (patch,
// scenes, schedule, device settings) saved as a PDF on A4 or Letter or as a CSV file, or printed
// through the platform's print dialog.

#include "frameEditSettings.h"
#include "reportPages.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;

class TfraEditReports : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditReports(TEditHost& host);

    void Entered() override { UpdateButtons(); }

    enum class TFormat { PdfA4, PdfLetter, Csv };
    QList<zelreports::TReportSheet> ChosenSheets() const;
    TFormat ChosenFormat() const;
    void UpdateButtons();

    void btSaveClick();
    void btPrintClick();
    // Writes the chosen report to fileName, whole or not at all; true when it was written.
    bool SaveTo(const QString& fileName);
    // Lays the chosen sheets out on a printer already set up by its dialog.
    void PrintOn(QPrinter& printer);

private:
    zelreports::TReportHeading Heading() const;
    QString ProposedFileName() const;

    QList<QCheckBox*> ckSheets;
    QComboBox* cbFormat;
    QLabel* lbCsvNote;
    QPushButton* btSave;
    QPushButton* btPrint;
};
