/*
 * Builds the reports page and turns the ticked sheets and the chosen format into a file or a
 * printout. The checkboxes and the format list are read again on each action through ChosenSheets
 * and ChosenFormat, and UpdateButtons keeps the buttons in step with them. Saving goes from the
 * host's file dialog to SaveTo, which builds the whole PDF or CSV in memory and then writes it
 * through the host's file action. Printing opens the print dialog without blocking, and PrintOn
 * paints the report once the dialog is accepted. No state is shared but the widgets and the host's
 * image.
 */
#include "frameEditReports.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "configCsv.h"
#include "dateTimeText.h"
#include "designedText.h"
#include "editHost.h"
#include "fileDialogs.h"
#include "fileWriting.h"
#include "keyboardNavigation.h"
#include "uLanguage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

using zelconfig::TReportSheet;

namespace {

// %1 is the written path, shown with the platform's separators.
const QString kMsgSaved = zelr::Text("Relatório salvo em %1.");

// A report of a full image takes a few seconds to lay out: the pointer says the program is busy.
class TBusyPointer {
public:
    // The override cursor is stacked, so each object restores exactly the one it set, also when
    // laying out throws.
    TBusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyPointer() { QApplication::restoreOverrideCursor(); }
    // Not copyable: a copy would restore the cursor a second time.
    TBusyPointer(const TBusyPointer&) = delete;
    TBusyPointer& operator=(const TBusyPointer&) = delete;
};

} // namespace

TfraEditReports::TfraEditReports(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditReports"), zelr::Text("Relatórios")) {
    Form()->AddBlock(NewLabel(QStringLiteral("lbSheets"), zelr::Text("Folhas"), "section"));
    auto* sheets = new QVBoxLayout;
    // Boxes are made in the order of kReportSheets and all start ticked; ChosenSheets maps box i
    // back to kReportSheets[i], so the two orders must stay the same.
    for (TReportSheet sheet : zelconfig::kReportSheets) {
        auto* box = new QCheckBox(zelconfig::ReportSheetTitle(sheet));
        box->setObjectName(QStringLiteral("ck_") + zelconfig::ReportSheetKey(sheet));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TfraEditReports::UpdateButtons);
        sheets->addWidget(box);
        ckSheets << box;
    }
    Form()->AddToBlock(sheets);

    Form()->AddBlock(NewLabel(QStringLiteral("lbFormat"), zelr::Text("Formato"), "section"));
    cbFormat = new QComboBox;
    cbFormat->setObjectName(QStringLiteral("cbFormat"));
    // The item order is the order of TFormat (0 PdfA4, 1 PdfLetter, 2 Csv), since ChosenFormat
    // casts the index; adding or moving an item must follow the enum.
    cbFormat->addItems({Lang(zelr::Text("PDF, papel A4")), Lang(zelr::Text("PDF, papel Carta")),
                        Lang(zelr::Text("CSV, para planilhas"))});
    cbFormat->setAccessibleName(Lang(zelr::Text("Formato")));
    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TfraEditReports::UpdateButtons);
    Form()->AddToBlock(cbFormat);
    // Shown only while CSV is chosen; UpdateButtons sets its visibility.
    lbCsvNote = NewLabel(QStringLiteral("lbCsvNote"),
                         zelr::Text("Um arquivo CSV guarda uma folha só: marque apenas uma."), "hint");
    lbCsvNote->setWordWrap(true);
    Form()->AddToBlock(lbCsvNote);

    btSave = NewButton(QStringLiteral("btSave"), zelr::Text("Salvar..."));
    zel::ui::MarkButton(btSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btSave, zel::ui::KeyRole::Default);
    Body()->addWidget(btSave);
    btPrint = NewButton(QStringLiteral("btPrint"), zelr::Text("Imprimir..."));
    Body()->addWidget(btPrint);
    Body()->addStretch(1);
    connect(btSave, &QPushButton::clicked, this, &TfraEditReports::btSaveClick);
    connect(btPrint, &QPushButton::clicked, this, &TfraEditReports::btPrintClick);
}

QList<TReportSheet> TfraEditReports::ChosenSheets() const {
    QList<TReportSheet> chosen;
    for (int i = 0; i < ckSheets.size(); ++i)
        if (ckSheets[i]->isChecked())
            chosen << zelconfig::kReportSheets[i];
    return chosen;
}

TfraEditReports::TFormat TfraEditReports::ChosenFormat() const { return TFormat(cbFormat->currentIndex()); }

// CSV needs exactly one sheet, PDF at least one: with two sheets ticked and CSV chosen, Save is
// off and the note shows, while Print stays on.
void TfraEditReports::UpdateButtons() {
    const int count = int(ChosenSheets().size());
    const bool csv = ChosenFormat() == TFormat::Csv;
    lbCsvNote->setVisible(csv);
    btSave->setEnabled(csv ? count == 1 : count > 0);
    // Paper is for the laid-out report, whatever file format was chosen.
    btPrint->setEnabled(count > 0);
}

zelreports::TReportHeading TfraEditReports::Heading() const {
    const TOrvantaZELData& data = Host().Data();
    return zelreports::HeadingOf(data.Data, data.ZelID(),
                                 zel::ui::DateTimeText(QDateTime::currentDateTime(), Host().Language().Locale()));
}

QString TfraEditReports::ProposedFileName() const {
    const TOrvantaZELData& data = Host().Data();
    // Online, or with no backup file open, the name is the unit's ID; otherwise it is the backup
    // file's name. With one sheet ticked and CSV chosen, ID plus "-", the sheet's key and ".csv"
    // is proposed in the home folder.
    QString name = Host().EditingOnline() || data.BackupFile().isEmpty() ? data.ZelID() : data.BackupFile();
    const QList<TReportSheet> sheets = ChosenSheets();
    if (sheets.size() == 1)
        name += QLatin1Char('-') + zelconfig::ReportSheetKey(sheets.first());
    return QDir::home().filePath(name +
                                 (ChosenFormat() == TFormat::Csv ? QStringLiteral(".csv") : QStringLiteral(".pdf")));
}

void TfraEditReports::btSaveClick() {
    const bool csv = ChosenFormat() == TFormat::Csv;
    // The dialog calls SaveTo with the path the user confirmed; SaveTo's result is not used here.
    Host().FileDialogs().SaveFile(
        window(), Lang(zelr::Text("Salvar relatório")), ProposedFileName(),
        csv ? Lang(zelr::Text("Planilhas CSV (*.csv)")) : Lang(zelr::Text("Documentos PDF (*.pdf)")),
        csv ? QStringLiteral("csv") : QStringLiteral("pdf"), [this](const QString& target) { SaveTo(target); });
}

bool TfraEditReports::SaveTo(const QString& fileName) {
    const QList<TReportSheet> sheets = ChosenSheets();
    // Guards a direct call with nothing ticked, since the button is already off then.
    if (sheets.isEmpty())
        return false;
    QByteArray bytes;
    {
        const TBusyPointer busy;
        const zel::ZELDATA& image = Host().Data().Data;
        if (ChosenFormat() == TFormat::Csv)
            bytes = zelconfig::SheetCsv(image, sheets.first());
        else
            bytes = zelreports::ReportPdf(image, Heading(), sheets,
                                          ChosenFormat() == TFormat::PdfLetter ? zelreports::TPaper::Letter
                                                                               : zelreports::TPaper::A4);
    }
    // A failed write returns false without the saved message; the bytes are complete before the
    // file is touched.
    if (!Host().RunFileAction([&] { zel::WriteWholeFile(fileName, bytes.constData(), bytes.size()); }))
        return false;
    Host().Messages().ShowInformation(Lang(kMsgSaved).arg(QDir::toNativeSeparators(fileName)));
    return true;
}

void TfraEditReports::btPrintClick() {
    // The printer lives on the heap because open() does not block; it is freed when the dialog,
    // deleted on close, is destroyed.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    // CSV prints on A4, since only PdfLetter picks Letter paper.
    printer->setPageSize(QPageSize(zelreports::PageSizeOf(
        ChosenFormat() == TFormat::PdfLetter ? zelreports::TPaper::Letter : zelreports::TPaper::A4)));
    printer->setDocName(zelreports::HeadingLine(Heading()));
    auto* dialog = new QPrintDialog(printer, window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::destroyed, this, [printer] { delete printer; });
    // accepted comes before the dialog is destroyed, so the printer still exists when PrintOn
    // runs.
    connect(dialog, qOverload<>(&QDialog::accepted), this, [this, printer] { PrintOn(*printer); });
    dialog->open();
}

void TfraEditReports::PrintOn(QPrinter& printer) {
    const TBusyPointer busy;
    zelreports::PaintReport(printer, Host().Data().Data, Heading(), ChosenSheets());
}
