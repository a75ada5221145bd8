/*
 * Shows one stored version of a unit's configuration and lets it be compared, exported as a
 * backup, or put back on the connected unit. ShowVersion sets FVersion and fills the compare
 * choices, and each later action reloads the image from the history store by that id rather than
 * keeping a copy. Restoring goes through three calls in order: AskRestore checks the image and
 * that the unit's own image has been read this session, asks with the changes, and only a
 * confirmation reaches restore, which passes the image to the host's edit sending.
 */
#include "frameEditHistoryVersion.h"

#include "backupFiles.h"
#include "buttonKind.h"
#include "changeList.h"
#include "classOrvantaZELData.h"
#include "configDiff.h"
#include "designedText.h"
#include "editHost.h"
#include "elidedComboBox.h"
#include "frameEditBackup.h"
#include "historyRecorder.h"
#include "historyTexts.h"
#include "imageSoundness.h"
#include "keyboardNavigation.h"
#include "lineEditCase.h"
#include "messageService.h"
#include "zelSession.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

using namespace zel::history;

namespace {
// These are source texts, passed through Lang at each use. In kUnsound, %1 is the version's title
// and %2 the faults found in its image.
const QString kWhat = zelr::Text("Versão de %1");
const QString kQuestion = zelr::Text("Restaurar a versão de %1 neste Orvanta ZEL?");
const QString kKeepPasswords = zelr::Text("As senhas atuais do Orvanta ZEL continuam valendo.");
const QString kUnsound = zelr::Text("A versão de %1 não pode ser restaurada: %2.");
const QString kExported = zelr::Text("Backup \"%1\" criado com sucesso.");
const QString kExportFailed = zelr::Text("Não foi possível criar o arquivo de backup.");
const QString kNoOther = zelr::Text("Não há outra versão para comparar.");
const QString kSame = zelr::Text("As duas versões são iguais.");
} // namespace

// Only builds the widgets. Nothing is read from the store until ShowVersion runs, and the change
// list takes any spare height.
TfraEditHistoryVersion::TfraEditHistoryVersion(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditHistoryVersion"), zelr::Text("Versão")) {
    lbWhat = NewLabel(QStringLiteral("lbWhat"), {}, "caption");
    lbWhat->setWordWrap(true);
    Body()->addWidget(lbWhat);
    Body()->addWidget(NewLabel(QStringLiteral("lbCompareWith"), zelr::Text("Comparada com"), "hint"));
    // A version's title or a unit's name may be wider than the window.
    cbCompareWith = new TElidedComboBox;
    cbCompareWith->setObjectName(QStringLiteral("cbCompareWith"));
    Body()->addWidget(cbCompareWith);
    lstChanges = new TChangeList;
    lstChanges->setObjectName(QStringLiteral("lstChanges"));
    lstChanges->setMinimumHeight(160);
    Body()->addWidget(lstChanges, 1);
    Body()->addWidget(NewLabel(QStringLiteral("lbName"), zelr::Text("Nome do backup"), "caption"));
    edName = new QLineEdit;
    edName->setObjectName(QStringLiteral("edName"));
    zel::ui::ForceCase(edName, zel::ui::LetterCase::Lower);
    Body()->addWidget(edName);
    btExport = NewButton(QStringLiteral("btExport"), zelr::Text("Exportar como backup"));
    Body()->addWidget(btExport);
    btRestore = NewButton(QStringLiteral("btRestore"), zelr::Text("Restaurar esta versão"));
    // Restoring is both the primary button and the default-key action.
    zel::ui::MarkButton(btRestore, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btRestore, zel::ui::KeyRole::Default);
    Body()->addWidget(btRestore);

    // Each new choice redraws the change list. fillCompareChoices blocks this signal while it
    // refills the box and then calls showChanges itself.
    connect(cbCompareWith, &QComboBox::currentIndexChanged, this, &TfraEditHistoryVersion::showChanges);
    // The proposed name that ShowVersion sets passes this same test, because setText emits
    // textChanged when the text differs.
    connect(edName, &QLineEdit::textChanged, this,
            [this](const QString& typed) { btExport->setEnabled(zel::IsValidNewBackupName(typed)); });
    connect(btExport, &QPushButton::clicked, this, &TfraEditHistoryVersion::btExportClick);
    connect(btRestore, &QPushButton::clicked, this, &TfraEditHistoryVersion::AskRestore);
}

void TfraEditHistoryVersion::btReturnClick() { Host().SetAppEditState(aesHistory); }

// If the store no longer has this id, the user goes back to the list and FVersion is left as it
// was.
void TfraEditHistoryVersion::ShowVersion(qint64 id) {
    const std::optional<TVersionEntry> version = Host().History().Store().Version(id);
    if (!version) {
        Host().SetAppEditState(aesHistory);
        return;
    }
    FVersion = id;
    lbWhat->setText(Lang(kWhat).arg(zel::editors::VersionTitle(*version, Host().Language())));
    edName->setText(TfraEditBackup::ProposedName(version->zelId, version->time.toLocalTime().date()));
    // Only a unit can take the version back; a backup file open offline is another image.
    btRestore->setVisible(Host().EditingOnline() && version->zelId == Host().Data().ZelID());
    fillCompareChoices();
}

// Lists the same unit's other versions, in the store's order, each with its id as item data, and
// starts on the version just before the one shown. For example, with versions 9, 7 and 4 and 7
// shown, the box holds 9 and 4, and VersionBefore(7) = 4 selects 4. When there is no earlier
// version, or findData answers -1, qMax falls back to the first item.
void TfraEditHistoryVersion::fillCompareChoices() {
    THistoryStore& store = Host().History().Store();
    const std::optional<TVersionEntry> shown = store.Version(FVersion);
    const std::optional<qint64> before = store.VersionBefore(FVersion);
    const QSignalBlocker quiet(cbCompareWith);
    cbCompareWith->clear();
    for (const TVersionEntry& v : store.Versions(shown->zelId))
        if (v.id != FVersion)
            cbCompareWith->addItem(zel::editors::VersionTitle(v, Host().Language()), v.id);
    const int start = before ? cbCompareWith->findData(*before) : 0;
    cbCompareWith->setCurrentIndex(qMax(0, start));
    // With a single version there is nothing to pick, so the box hides and showChanges reports
    // kNoOther.
    cbCompareWith->setVisible(cbCompareWith->count() > 0);
    showChanges();
}

// What this version holds against the chosen one, in the order time took them.
void TfraEditHistoryVersion::showChanges() {
    const THistoryStore& store = Host().History().Store();
    if (cbCompareWith->count() == 0) {
        lstChanges->ShowChanges({}, {}, Lang(kNoOther));
        return;
    }
    const qint64 other = cbCompareWith->currentData().toLongLong();
    const auto mine = store.LoadImage(FVersion);
    const auto theirs = store.LoadImage(other);
    // If either image fails to load, the store's last error takes the summary's place and no
    // change lines are shown.
    if (!mine || !theirs) {
        lstChanges->ShowChanges(store.LastError(), {});
        return;
    }
    // The lower id counts as the older version, so the diff always runs from older to newer.
    // Showing 7 against 4 diffs 4 into 7, and showing 7 against 9 diffs 7 into 9.
    const bool otherIsOlder = other < FVersion;
    const zelconfig::TConfigDiff diff =
        otherIsOlder ? zelconfig::DiffConfigurations(*theirs, *mine) : zelconfig::DiffConfigurations(*mine, *theirs);
    lstChanges->ShowChanges(diff.Summary(), diff.Lines(), Lang(kSame));
}

void TfraEditHistoryVersion::btExportClick() {
    if (!zel::IsValidNewBackupName(edName->text()))
        return;
    const QString name = zel::TypedBackupName(edName->text());
    const auto image = Host().History().Store().LoadImage(FVersion);
    const TOrvantaZELData& data = Host().Data();
    // written becomes true only after SaveAsBackup returns. Both a missing image and a TFileError
    // end in kExportFailed.
    bool written = false;
    if (image) {
        try {
            // A store of its own, carrying the default passwords as every backup of this program does.
            TOrvantaZELData copy(data.DataPath(), data.DefaultPasswords());
            // The open data is only read here, for its path and default passwords; the stored
            // image goes into the copy.
            copy.Data = *image;
            copy.WriteDefaultPasswords();
            copy.SaveAsBackup(name); // whole or not at all
            written = true;
        } catch (const TFileError&) {
        }
    }
    if (written)
        Host().Messages().ShowInformation(Lang(kExported).arg(name));
    else
        Host().Messages().ShowMessage(Lang(kExportFailed));
}

void TfraEditHistoryVersion::AskRestore() {
    if (!Host().EditingOnline())
        return;
    THistoryStore& store = Host().History().Store();
    const std::optional<TVersionEntry> version = store.Version(FVersion);
    const auto image = store.LoadImage(FVersion);
    if (!version || !image) {
        Host().Messages().ShowMessage(store.LastError());
        return;
    }
    const QString title = zel::editors::VersionTitle(*version, Host().Language());
    if (const QString faults = zel::DescribeImageFaults(*image); !faults.isEmpty()) {
        Host().Messages().ShowMessage(Lang(kUnsound).arg(title, faults));
        return;
    }
    // What changes is told against what the unit holds, read in this connection.
    const TZelSession& session = Host().Session();
    // If the unit's image has been neither vouched for nor found unreadable, it is read first and
    // the whole question starts over on this screen. The id is captured by value, so the version
    // asked about is the one reopened.
    if (!session.VouchedUnitImage() && !session.ImageSync().UnitImageUnreadable()) {
        const qint64 id = FVersion;
        Host().ReadUnitImageThen([this, id] {
            Host().SetAppEditState(aesHistoryVersion);
            ShowVersion(id);
            AskRestore();
        });
        return;
    }
    const TOrvantaZELData& data = Host().Data();
    // The unit's passwords are copied onto the restored image before the diff, so password changes
    // never appear among the listed changes.
    auto restored = data.ImageAsRestored(*image);
    zel::copyPasswords(data.Data, *restored);
    const zelconfig::TConfigDiff changes = zelconfig::DiffConfigurations(data.Data, *restored);
    const qint64 id = FVersion;
    ConfirmThen(
        Lang(kQuestion).arg(title), [this, id] { restore(id); },
        changes.Summary() + QLatin1Char('\n') + Lang(kKeepPasswords));
}

void TfraEditHistoryVersion::restore(qint64 id) {
    // The image is reloaded at the moment of sending rather than reused from AskRestore. If that
    // fails, the store's error is shown and nothing is sent.
    const auto image = Host().History().Store().LoadImage(id);
    if (!image) {
        Host().Messages().ShowMessage(Host().History().Store().LastError());
        return;
    }
    // The whole image takes the unit's place under a counter that moves on from the unit's; of it
    // only the pages that differ from what the unit holds are sent, and the unit keeps its passwords.
    Host().SendEdit(aesHistory, [&]() -> std::optional<TEditPages> {
        Host().Data().LoadImageAndIncreaseVersion(*image);
        return TEditPages{zel::kWholeImagePages, zel::TRestorePasswords::KeepUnits, TOrigin::Reverted};
    });
}
