#pragma once
// Editor of one scene: its name, the fade between its steps, and for each step its time and its
// parts (groups, colour list, effect and the values of the fixtures' extra channels). Under the
// part's navigation a line per part of the step tells what it paints.
//
// Unlike the other entry editors it writes every change into the image at once: the unit shows
// the step being edited while it is edited, and the simulator plays the scene as it stands. So
// cancel cannot simply walk away: it reloads the last stored image, which drops every change.

#include "frameEditItem.h"
#include "zelImage.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TPartSummaryRow;

class TfraEditItemScenes : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemScenes(TEditHost& host);

    int EditingStep() const { return FEditingStep; }
    int EditingPart() const { return FEditingPart; }
    void SetEditingStep(int value);
    void SetEditingPart(int value);

    bool HasUnsavedChanges() const override;
    // Back from a part's colours or groups: what changed there is one step of this editor's undo.
    void Entered() override;

protected:
    void ClearFields() override;
    void FillFields() override;
    void BeforeInsert() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;
    // The edits are already in the image: only the stored image is free of them.
    void Discard() override;
    void MarkUnchanged() override;
    // The scene as the image holds it, its name, and the step and part shown.
    QByteArray UndoState() const override;
    void RestoreUndoState(const QByteArray& state) override;

private:
    zel::ZELSCENE& scene() const;
    zel::ZELSCENESTEP& step() const;
    zel::ZELSCENEPART& part() const;

    void RefreshStep();
    void RefreshPart();
    // The overview line of every part of the step shown, the part shown marked.
    void refreshPartSummaries();
    // After a change of the part: its summary again, and the step shown on the unit; false when
    // the step could not be sent.
    bool SetPart();
    // What the sub-screens call after each change of the part.
    void PartUpdated() {
        makeShownPartPlayed();
        SetPart();
    }
    // The step and part on screen are played from the first change the user makes there on.
    void makeShownPartPlayed();
    // The six parts of the step being edited go to the unit, which lights them; false when that
    // could not be written.
    bool sendStepToUnit();

    void edNameChangeTracking();
    void edStepFadeChange();
    void btStepAddClick();
    void btStepRemoveClick();
    void btPartAddClick();
    void btPartRemoveClick();
    void btPartColorsClick();
    void btPartFixtureGroupClick();
    void btSimStepClick();
    void btSimSceneClick();

    // A navigator's caption and the help of its four buttons, as designed (before the language door).
    struct NavigatorTexts {
        QString caption, prior, next, add, remove;
    };
    QWidget* newNavigator(const NavigatorTexts& texts, const QString& prefix, QPushButton*& prior, QLabel*& label,
                          QPushButton*& next, QPushButton*& add, QPushButton*& remove);
    // The step row and the part row: move to the prior or next entry, add one, remove this one.
    struct Navigator {
        QPushButton *prior, *next, *add, *remove;
        QLabel* label;
    };
    // Shows entry value (held inside the first count of limit entries) on a row; answers it held.
    int showPosition(const Navigator& row, int value, int count, int limit) const;
    QSpinBox* addSpin(const QString& name, const QString& caption, int minimum, bool seconds);

    bool FCanSet = false;
    int FEditingStep = 0;
    int FEditingPart = 0;

    QLineEdit* edName;
    QSpinBox *edStepFade, *edStepTime;
    QPushButton *btStepPrior, *btStepNext, *btStepAdd, *btStepRemove;
    QLabel *lbStep, *lbPart;
    QPushButton *btPartPrior, *btPartNext, *btPartAdd, *btPartRemove;
    QPushButton *btPartFixtureGroup, *btPartColors, *btSimStep, *btSimScene;
    QComboBox* cbPartEffect;
    QSpinBox *edPartEffectParameter, *edPartColorTime, *edPartFadeTime, *edPartStrobeChannel, *edPartEffectChannel,
        *edPartEffectParameterChannel, *edPartSpeedChannel, *edPartPixelCountChannel, *edPartTotalPixelsChannel;
    // Each part spin box beside the byte of the part it edits.
    struct PartField {
        QSpinBox* spin;
        zel::Byte zel::ZELSCENEPART::*field;
    };
    std::array<PartField, 9> FPartFields{};
    std::array<TPartSummaryRow*, zel::kPartCount> FPartSummaries{};
    // The scene and its name as they were when the editor was filled: every other field writes
    // into the scene at once, so the record itself tells whether something changed.
    zel::ZELSCENE FSceneAtStart{};
    QString FNameAtStart;
};
