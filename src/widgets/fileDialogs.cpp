/*
 * Builds one QFileDialog per request, set up for opening an existing file, saving, or choosing a
 * folder. Each one goes through a shared helper that opens it window-modal without blocking. Each
 * dialog deletes itself when closed, and the callback runs only for a non-empty selection.
 */
#include "fileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace {

// A window-modal dialog opened with open(): the window's timers and the connection keep running.
void openDialog(QFileDialog* dialog, TFileDialogs::Chosen chosen) {
    // The connection's context is the dialog, so the stored callback goes away with it once it
    // closes and is deleted.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [chosen = std::move(chosen)](const QString& file) {
        if (!file.isEmpty())
            chosen(file);
    });
    dialog->open();
}

} // namespace

void TPlatformFileDialogs::OpenFile(QWidget* parent, const QString& caption, const QString& nameFilter, Chosen chosen) {
    // Opening always starts in the user's home folder, since the caller gives no starting place.
    auto* dialog = new QFileDialog(parent, caption, QDir::homePath(), nameFilter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    openDialog(dialog, std::move(chosen));
}

void TPlatformFileDialogs::SaveFile(QWidget* parent, const QString& caption, const QString& proposedFile,
                                    const QString& nameFilter, const QString& defaultSuffix, Chosen chosen) {
    auto* dialog = new QFileDialog(parent, caption, proposedFile, nameFilter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // A name typed without an ending gets this suffix added by the dialog.
    dialog->setDefaultSuffix(defaultSuffix);
    // Replacing an existing file is asked by the dialog itself (its default).
    openDialog(dialog, std::move(chosen));
}

void TPlatformFileDialogs::ChooseFolder(QWidget* parent, const QString& caption, const QString& proposedFolder,
                                        Chosen chosen) {
    auto* dialog = new QFileDialog(parent, caption, proposedFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    openDialog(dialog, std::move(chosen));
}
