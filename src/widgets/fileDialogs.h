#pragma once
// The platform's file dialogs, behind an interface so that tests answer them without a modal
// dialog. A dialog never blocks: the answer comes later, once, and only when a file was chosen.

#include <QString>

#include <functional>

class QWidget;

class TFileDialogs {
public:
    using Chosen = std::function<void(const QString& fileName)>;

    virtual ~TFileDialogs() = default;

    // Asks for an existing file; nameFilter as QFileDialog takes it ("Backups (*.backup)").
    virtual void OpenFile(QWidget* parent, const QString& caption, const QString& nameFilter, Chosen chosen) = 0;
    // Asks where to write a file, proposing proposedFile (folder and name). An existing file is
    // answered only once the user agreed to replace it; a name typed without an ending gets
    // defaultSuffix.
    virtual void SaveFile(QWidget* parent, const QString& caption, const QString& proposedFile,
                          const QString& nameFilter, const QString& defaultSuffix, Chosen chosen) = 0;
    // Asks for an existing folder, starting in proposedFolder.
    virtual void ChooseFolder(QWidget* parent, const QString& caption, const QString& proposedFolder,
                              Chosen chosen) = 0;
};

// The platform's own dialogs (the desktop's native ones where Qt has them).
class TPlatformFileDialogs : public TFileDialogs {
public:
    void OpenFile(QWidget* parent, const QString& caption, const QString& nameFilter, Chosen chosen) override;
    void SaveFile(QWidget* parent, const QString& caption, const QString& proposedFile, const QString& nameFilter,
                  const QString& defaultSuffix, Chosen chosen) override;
    void ChooseFolder(QWidget* parent, const QString& caption, const QString& proposedFolder, Chosen chosen) override;
};
