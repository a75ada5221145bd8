#pragma once
// "Todos os ZEL": every unit the program knows, one row each, checked side by side while the screen
// is shown (at once, then every kRefreshMs), with actions on the ticked units: a backup into the
// history (and files), the clock set, the output off, a scene played. Units are added by address
// or ZEL ID with their password, which goes into the desktop's secret store.
//
// The work runs through the fleet library on the event loop: the window never waits for a unit.

#include "unitFleet.h"
#include "unitRowText.h"

#include <QHash>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TFileDialogs;
class TMessageService;
class TPasswordVault;
class THeaderBar;

namespace zel::units {

class TUnitRow;

struct TAllUnitsNeeds {
    TMessageService& messages;
    TFileDialogs& fileDialogs;
    TPasswordVault& vault; // the units' passwords
    TLang lang;
    fleet::TJobContext context; // its passwords are taken from vault
    // The history, opened on first use: the window opens it only once a unit or a screen needs it.
    std::function<const history::THistoryStore*()> store;
};

class TfraAllUnits : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 30000;

    explicit TfraAllUnits(TAllUnitsNeeds needs, QWidget* parent = nullptr);
    ~TfraAllUnits() override;

    // Reads the known units again and checks them all now (unless a run is under way).
    void Refresh();
    // Shows these rows with these answers and checks nothing (the screenshots' fixed overview).
    void ShowFixed(const QList<fleet::TKnownUnit>& units, const QList<fleet::TJobResult>& results);
    QList<TUnitRow*> Rows() const { return FRows; }
    bool Busy() const;

signals:
    void leave();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const history::THistoryStore* historyStore() const;
    QWidget* buildList();
    QWidget* buildActions();
    QWidget* buildAddForm();
    QWidget* buildPasswordForm();
    QPushButton* newButton(const QString& name, const QString& caption);
    void showTexts();
    void relist();
    // Tab goes through the header, the rows in the order they are read, then the actions: once
    // the rows have their places.
    void orderTabSoon();
    void arrange();
    void back();
    void showList();
    void tickAllChanged(bool ticked);
    void ticksChanged();
    QList<TUnitRow*> tickedRows() const;
    void checkNow();
    void statusStage(int row, fleet::TUnitJob::TStage stage);
    void statusFinished(int row, const fleet::TJobResult& result);
    void runDone();
    void cancelStatus();
    void runAction(const fleet::TJobOrder& order, const QString& actionName);
    void actionFinished(int row, const fleet::TJobResult& result);
    void backup();
    void backupInto(const QString& folder);
    void setClocks();
    void switchOff();
    void playScene();
    void fillSceneNames();
    // Forms (frameAllUnitsForms.cpp)
    void openAddForm();
    void addUnit();
    void openPasswordForm(const fleet::TKnownUnit& unit);
    void savePassword();
    void removeUnit(const fleet::TKnownUnit& unit);
    void showAddHint();

    TAllUnitsNeeds FNeeds;
    std::unique_ptr<fleet::TUnitFleet> FStatus;
    std::unique_ptr<fleet::TUnitFleet> FAction;
    QList<fleet::TKnownUnit> FActionUnits;
    QString FActionName;
    bool FCancelling = false;
    bool FFixed = false;
    bool FWide = false;
    QList<TUnitRow*> FRows;
    fleet::TKnownUnit FPasswordUnit;
    QTimer* tmrRefresh;

    THeaderBar* FHeader;
    QProgressBar* pbUnits;
    QStackedWidget* FPages;
    QWidget *pnList, *pnAdd, *pnPassword;
    QCheckBox* ckAllUnits;
    QLabel *lbSummary, *lbNoUnits;
    QWidget* FColumnTitles = nullptr;
    QVBoxLayout* FRowsLayout;
    QScrollArea* FScroll;
    QComboBox* cbScene;
    QPushButton *btBackup, *btSetClock, *btOff, *btPlay;
    QLabel *lbAddCaption, *lbAddPasswordCaption, *lbAddHint, *lbPasswordCaption;
    QLineEdit *edAddUnit, *edAddPassword, *edUnitPassword;
    QPushButton *btAddCancel, *btAdd, *btPasswordCancel, *btPasswordSave;
};

} // namespace zel::units
