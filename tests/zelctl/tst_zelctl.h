/*
 * Provides shared helpers and the test classes for zelctl run as a separate process. writeFixtures
 * fills a WorkingFolder with every file the cases name: the default backup, copies one byte short
 * and one byte long, images with a changed color and with overlapping fixtures, a JSON export with
 * two broken variants, a placeholder previous.backup and a folder named like a backup. fileBytes
 * and strayFiles let a case inspect what a run left behind. Qt Test runs each class's slots in the
 * order they are declared, and each _data slot supplies the rows for the slot of the same name.
 */
#pragma once
// zelctl run as a process: the offline commands and discovery, and the commands that talk to a unit
// against the stand-in unit and relay.

#include "configFixtures.h"
#include "configJson.h"
#include "workingFolder.h"
#include "zelctlProcess.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>

namespace zelrtest {

// Returns an empty array when the file cannot be opened, so a missing file and an empty one
// compare the same.
inline QByteArray fileBytes(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files every case may name, in the working folder.
inline void writeFixtures(const WorkingFolder& folder) {
    const QByteArray defaultImage = TImageBuilder::Default().Bytes();
    folder.write("default.backup", defaultImage);
    // left(size - 1) drops the last byte, and long.backup adds one NUL byte, so the two files sit
    // one byte either side of a valid size.
    folder.write("short.backup", defaultImage.left(defaultImage.size() - 1));
    folder.write("long.backup", defaultImage + '\0');
    folder.write("changed.backup", TImageBuilder::Default().Color(3, "Azul cl", 0, 0, 200).Bytes());
    // Two fixtures on the same channels of one universe.
    folder.write("overlap.backup",
                 TImageBuilder::Default().Fixture(4, "Fix5", 0, 0, 1).Fixture(5, "Fix6", 0, 0, 2).Bytes());
    // good.json is the exported default image. broken.json swaps its colors value for the number
    // 7, which import reports at $.colors.
    const QByteArray good = zelconfig::ExportConfiguration(TImageBuilder::Default().Image());
    folder.write("good.json", good);
    const QJsonDocument document = QJsonDocument::fromJson(good);
    QJsonObject broken = document.object();
    broken["colors"] = 7;
    folder.write("broken.json", QJsonDocument(broken).toJson());
    folder.write("notjson.json", "{ this is not json");
    // This is not an image. Failing cases check that this text is still there unchanged.
    folder.write("previous.backup", "the file that was there before");
    // A directory with a backup's name, so reading it fails with "cannot read" and writing to it
    // fails with "cannot create".
    QDir(folder.path()).mkdir("folder.backup");
}

// Files that a failed command may have left beside its target.
inline QStringList strayFiles(const QString& folder) {
    QStringList stray;
    // QDir::Hidden is needed for entryList to return names that start with a dot, which this
    // filter treats as stray.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (name.contains(".tmp", Qt::CaseInsensitive) || name.startsWith(".") || name.startsWith("out"))
            stray.append(name);
    return stray;
}

} // namespace zelrtest

class TestZelctl : public QObject {
    Q_OBJECT
private slots:
    void offlineCommands_data();
    void offlineCommands();
    void exportImportRoundTrip();
    void jsonOutput();
    void importTakesPasswordsFromTheEnvironment();
    void checkAndImportRefuseAnUnusableImage();
    void helpNamesExitCodes();
    void speaksTheTerminalsLanguage();
    void discover_data();
    void discover();
};

class TestZelctlFiles : public QObject {
    Q_OBJECT
private slots:
    void outputThroughLinkIsRefused_data();
    void outputThroughLinkIsRefused();
    void sharedDataFolderIsIgnored_data();
    void sharedDataFolderIsIgnored();
    void fullDiskReadsAsSuch();
    void controlCharactersAreEscaped();
};

class TestZelctlOnline : public QObject {
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void unitEffects();
    void restoreReplacesTheImage();
    void restoreSendsOnlyTheChangedPages_data();
    void restoreSendsOnlyTheChangedPages();
    void restoreAfterAnInterruptedOne();
    void restoreAsksFirst();
    void progressOnTerminalOnly();
    void staleCopyIsNeverTrusted_data();
    void staleCopyIsNeverTrusted();
    void unsoundSourceIsNeverRestored_data();
    void unsoundSourceIsNeverRestored();
    void restorePasswords_data();
    void restorePasswords();
    void concurrentRestoresNeverMix();
    void backupTakesTheDefaultPasswordsOfTheSettings();
};

class TestZelctlHistory : public QObject {
    Q_OBJECT
private slots:
    void versionsOnEachPath();
    void revertBringsTheUnitBack();
    void unusableHistory_data();
    void unusableHistory();
    void anotherWriterAtTheSameTime();
};

class TestZelctlUnits : public QObject {
    Q_OBJECT
private slots:
    void eachUnitSaysHowItEnded_data();
    void eachUnitSaysHowItEnded();
    void listsTheUnitsItKnows();
};

class TestZelctlReport : public QObject {
    Q_OBJECT
private slots:
    void writesTheSheetAsked_data();
    void writesTheSheetAsked();
    void usageErrors_data();
    void usageErrors();
    void writesWholeOrNotAtAll();
    void reportOfTheUnit();
};
