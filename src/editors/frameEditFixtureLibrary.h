#pragma once
// A fixture type from a fixture library: search the installed QLC+ library by maker and model
// (or open a .qxf or Open Fixture Library .json file), pick a mode, see each channel with the
// letter it becomes, and take the letters ("Usar") into the fixture types editor, where the user
// may still change them before saving. The library is listed once, off the window's thread.

#include "fixtureLibrary.h"
#include "frameEditSettings.h"

#include <QList>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QThread;
class TElidedComboBox;
class TEmptyState;
class TItemList;
class TWarningNote;

class TfraEditFixtureLibrary : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditFixtureLibrary(TEditHost& host);
    ~TfraEditFixtureLibrary() override;

    // Shows the library; use gets the letters of the mode the user takes.
    void Pick(std::function<void(const QString& letters)> use);

    void Entered() override;
    // Back to the fixture types editor, its fields as they were.
    void btReturnClick() override;
    // The library has been listed (or found missing).
    bool Listed() const { return FListed; }

signals:
    void listed();

private:
    void startListing();
    void showEntries(const QList<zel::fixturelib::TLibraryEntry>& entries);
    void applySearch();
    void chooseRow();
    void showDefinition(const zel::fixturelib::TDefinitionRead& read, const QString& source);
    void showMode();
    void btOpenFileClick();
    void btUseClick();

    QLineEdit* edSearch;
    QLabel* lbCount;
    TItemList* lstFixtures;
    TEmptyState* pnEmpty;
    QLabel* lbFixture;
    TElidedComboBox* cbMode;
    QListWidget* lstChannels;
    QLabel* lbLetters;
    TWarningNote* pnRefusal;
    QPushButton* btOpenFile;
    QPushButton* btUse;

    QThread* FListing = nullptr;
    bool FListed = false;
    std::optional<zel::fixturelib::TFixtureDefinition> FDefinition;
    std::function<void(const QString&)> FUse;
};
