#pragma once
// The window's file dialogs answered by the test: no modal dialog ever opens. Each question is
// recorded; it is answered at once with the file set beforehand, or cancelled when none is set.

#include "fileDialogs.h"

#include <QStringList>

class FakeFileDialogs : public TFileDialogs {
public:
    QString answer;        // the file "chosen" by the user; empty: the dialog is cancelled
    QStringList captions;  // every dialog asked for, in order
    QString proposedFile;  // what the last save dialog proposed
    QString defaultSuffix; // and the ending it would add

    void OpenFile(QWidget*, const QString& caption, const QString&, Chosen chosen) override {
        captions << caption;
        if (!answer.isEmpty())
            chosen(answer);
    }
    void SaveFile(QWidget*, const QString& caption, const QString& proposed, const QString&, const QString& suffix,
                  Chosen chosen) override {
        captions << caption;
        proposedFile = proposed;
        defaultSuffix = suffix;
        if (!answer.isEmpty())
            chosen(answer);
    }
    void ChooseFolder(QWidget*, const QString& caption, const QString& proposed, Chosen chosen) override {
        captions << caption;
        proposedFile = proposed;
        if (!answer.isEmpty())
            chosen(answer);
    }
};
