/*
 * Shows the result of CheckConfiguration on the host's data as a scrolling list of rows, one per
 * finding, each labelled as an error or a warning. A row that can be activated opens the entry
 * editor for the finding's table and then asks that editor to prepare the finding's slot.
 * RefreshList rebuilds FFindings and every row together. Each row keeps only its index, so
 * OpenFinding reads the finding back from FFindings and checks that the index is still in range.
 * CountText summarises the same list as a count of errors and warnings.
 */
#include "frameEditCheck.h"

#include "accessibleNames.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "frameEditItem.h"
#include "headerBar.h"
#include "phoneStyle.h"
#include "uLanguage.h"
#include "uiIcons.h"
#include "verticalScrollArea.h"
#include "wrappedText.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zelconfig;

namespace {

constexpr int kIconError = 18;
constexpr int kIconWarning = 19;
constexpr int kIconNothingFound = 17;
constexpr int kIconSize = 40;

// One finding: its picture, the entry it names and the whole sentence, wrapped. It takes the focus
// and answers a click, Enter or Space.
class TFindingRow : public QFrame {
    Q_OBJECT
public:
    TFindingRow(const QIcon& icon, const QString& place, const QString& sentence, std::function<void()> open)
        : FOpen(std::move(open)) {
        // Without an action (the "nothing found" row) the row is neither focusable nor a button.
        setFocusPolicy(FOpen ? Qt::StrongFocus : Qt::NoFocus);
        if (FOpen)
            zel::ui::ActsAsButton(this);
        setAccessibleName(place + QStringLiteral(": ") + sentence);
        setFrameShape(QFrame::NoFrame);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(12, 8, 12, 8);
        auto* picture = new QLabel;
        picture->setPixmap(icon.pixmap(kIconSize, kIconSize));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        auto* title = new TWrappedLabel(place);
        title->setObjectName(QStringLiteral("lbPlace"));
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        auto* detail = new TWrappedLabel(sentence);
        detail->setObjectName(QStringLiteral("lbSentence"));
        texts->addWidget(title);
        texts->addWidget(detail);
        row->addLayout(texts, 1);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        // The focus ring is painted over the frame's own drawing, which is why the base paint runs
        // first.
        if (hasFocus()) {
            QPainter painter(this);
            zel::ui::PaintFocusRing(painter, rect());
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acts only when the release happens inside the row, so pressing and then dragging off
        // does nothing.
        if (FOpen && rect().contains(event->position().toPoint()))
            FOpen();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (FOpen && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space))
            FOpen();
        else
            QFrame::keyPressEvent(event);
    }

private:
    std::function<void()> FOpen;
};

} // namespace

TfraEditCheck::TfraEditCheck(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditCheck"));
    HeaderList = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    HeaderList->Title()->setText(Lang(zelr::Text("Verificar configuração")));
    QVBoxLayout* column = NewPageColumn(HeaderList);
    auto* content = new QWidget;
    FRows = new QVBoxLayout(content);
    FRows->setContentsMargins(0, 0, 0, 0);
    FRows->setSpacing(0);
    column->addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbFindings"), content), 1);
    // The back button returns to the aesMenu2 edit state.
    connect(HeaderList->LeftButton(), &QToolButton::clicked, this, [this] { Host().SetAppEditState(aesMenu2); });
}

QString TfraEditCheck::CountText(const TLanguage& lang, const QList<TConfigFinding>& findings) {
    const auto errors = std::count_if(findings.begin(), findings.end(),
                                      [](const TConfigFinding& f) { return f.level == TFindingLevel::Error; });
    // Every finding that is not an error counts as a warning. For example, three findings with one
    // error give "1 erro, 2 avisos" (translated).
    const auto warnings = findings.size() - errors;
    if (findings.isEmpty())
        return lang.GetLang(zelr::Text("Nenhum problema"));
    QStringList pieces;
    if (errors > 0)
        pieces.append(errors == 1 ? lang.GetLang(zelr::Text("1 erro"))
                                  : lang.GetLang(zelr::Text("%1 erros")).arg(errors));
    if (warnings > 0)
        pieces.append(warnings == 1 ? lang.GetLang(zelr::Text("1 aviso"))
                                    : lang.GetLang(zelr::Text("%1 avisos")).arg(warnings));
    return pieces.join(QStringLiteral(", "));
}

void TfraEditCheck::RefreshList() {
    FFindings = CheckConfiguration(Host().Data().Data);
    // Deletes the previous rows and the trailing stretch; the stretch has no widget, so deleting
    // its null widget is harmless.
    while (QLayoutItem* item = FRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (FFindings.isEmpty())
        FRows->addWidget(new TFindingRow(zel::ui::ListIcon(kIconNothingFound),
                                         Lang(zelr::Text("Nenhum problema encontrado")),
                                         Lang(zelr::Text("A configuração pode ser enviada como está.")), {}));
    for (int i = 0; i < FFindings.size(); ++i) {
        const TConfigFinding& f = FFindings[i];
        const bool error = f.level == TFindingLevel::Error;
        auto* row = new TFindingRow(zel::ui::ListIcon(error ? kIconError : kIconWarning), f.Place(),
                                    (error ? Lang(zelr::Text("Erro: ")) : Lang(zelr::Text("Aviso: "))) + f.text,
                                    [this, i] { OpenFinding(i); });
        row->setObjectName(QStringLiteral("rowFinding%1").arg(i));
        FRows->addWidget(row);
    }
    // Keeps the rows packed at the top when they do not fill the scroll area.
    FRows->addStretch();
}

void TfraEditCheck::OpenFinding(int index) {
    if (index < 0 || index >= FFindings.size())
        return;
    // Copied before the state switch, and its slot is read only after the switch.
    const TConfigFinding finding = FFindings[index];
    TAppEditState editor = aesNone;
    switch (finding.table) {
    case TConfigTable::FixtureTypes: editor = aesItemFixtureTypes; break;
    case TConfigTable::Colors: editor = aesItemColors; break;
    case TConfigTable::Fixtures: editor = aesItemFixtures; break;
    case TConfigTable::Scenes: editor = aesItemScenes; break;
    case TConfigTable::Schedulers: editor = aesItemScheduler; break;
    case TConfigTable::Groups:
        // The groups are named together on one screen, which leads to each group's members.
        Host().SetAppEditState(aesListGroups);
        return;
    // Any table not listed here has no editor, so the finding stays on this screen.
    default: return;
    }
    // If the host refuses the switch, the current screen stays and no slot is prepared.
    if (!Host().SetAppEditState(editor))
        return;
    // Only entry editors take a slot; for any other frame the cast gives null and nothing is
    // prepared.
    if (auto* item = qobject_cast<TfraEditItem*>(Host().FrameEdit()))
        item->PrepareForEdit(finding.slot);
}

#include "frameEditCheck.moc"
