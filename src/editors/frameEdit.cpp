#include "frameEdit.h"

#include "frMain.h"
#include "headerBar.h"

#include <QLabel>
#include <QVBoxLayout>

TfraEdit::TfraEdit(TfrmMain& main) : QWidget(&main), FMain(main) { hide(); }

QString TfraEdit::Lang(const QString& text) const { return FMain.GetLang(text); }

bool TfraEdit::IsEditing() const {
    const TAppState state = FMain.AppState();
    return FMain.FrameEdit() == this && (state == asConnectedEditHere || state == asEditBackup);
}

QLabel* TfraEdit::NewLabel(const QString& name, const QString& caption, const char* role) {
    auto* label = new QLabel(Lang(caption));
    label->setObjectName(name);
    label->setWordWrap(true);
    if (role)
        label->setProperty("role", role);
    return label;
}

QVBoxLayout* TfraEdit::NewPageColumn(THeaderBar* header) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    header->SetBackHelp(Lang(QStringLiteral("Voltar")));
    column->addWidget(header);
    return column;
}
