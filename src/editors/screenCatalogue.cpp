/*
 * Maps each edit state to its screen and manages the screens' lives. ForState picks the screen
 * type for a state and asks Get for it, and Get makes the screen on first use through adopt. adopt
 * parents the screen to the owner, hides it and names its fields. DropAll deletes every screen, so
 * the next Get makes a fresh one.
 */
#include "screenCatalogue.h"

#include "accessibleNames.h"
#include "frameEditBackup.h"
#include "frameEditCheck.h"
#include "frameEditDateTime.h"
#include "frameEditFixtureLibrary.h"
#include "frameEditGroups.h"
#include "frameEditGroupsFixtures.h"
#include "frameEditHistory.h"
#include "frameEditHistoryVersion.h"
#include "frameEditID.h"
#include "frameEditItemColor.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditItemFixtures.h"
#include "frameEditItemScenes.h"
#include "frameEditItemScenesColors.h"
#include "frameEditItemScenesGroups.h"
#include "frameEditItemScheduler.h"
#include "frameEditItemSchedulerOrder.h"
#include "frameEditLanguage.h"
#include "frameEditList.h"
#include "frameEditMenu1.h"
#include "frameEditMenu2.h"
#include "frameEditNet.h"
#include "frameEditPassword.h"
#include "frameEditPatchMap.h"
#include "frameEditReports.h"
#include "frameEditReset.h"
#include "frameEditRestore.h"
#include "frameEditRestoreChanges.h"
#include "frameEditTestDMX.h"
#include "frameEditUDMX.h"
#include "frameSimulator.h"

// Each case calls Get, so asking for a state makes its screen on the spot if it was not made yet.
TfraEdit* TScreenCatalogue::ForState(TAppEditState state) {
    switch (state) {
    case aesMenu1: return &Get<TfraEditMenu1>();
    case aesMenu2: return &Get<TfraEditMenu2>();
    // All five list states share the one list screen, as both simulate states share the simulator,
    // so switching between them returns the same instance with what its controls held.
    case aesListFixtureTypes:
    case aesListFixtures:
    case aesListColors:
    case aesListScenes:
    case aesListScheduler: return &Get<TfraEditList>();
    case aesItemFixtureTypes: return &Get<TfraEditItemFixtureTypes>();
    case aesFixtureLibrary: return &Get<TfraEditFixtureLibrary>();
    case aesItemColors: return &Get<TfraEditItemColor>();
    case aesItemFixtures: return &Get<TfraEditItemFixtures>();
    case aesItemScheduler: return &Get<TfraEditItemScheduler>();
    case aesItemSchedulerOrder: return &Get<TfraEditItemSchedulerOrder>();
    case aesItemScenes: return &Get<TfraEditItemScenes>();
    case aesItemScenesColors: return &Get<TfraEditItemScenesColors>();
    case aesItemScenesGroups: return &Get<TfraEditItemScenesGroups>();
    case aesDateTime: return &Get<TfraEditDateTime>();
    case aesNet: return &Get<TfraEditNet>();
    case aesUDMX: return &Get<TfraEditUDMX>();
    case aesPassword: return &Get<TfraEditPassword>();
    case aesID: return &Get<TfraEditID>();
    case aesRestart: return &Get<TfraEditReset>();
    case aesLanguage: return &Get<TfraEditLanguage>();
    case aesBackup: return &Get<TfraEditBackup>();
    case aesRestore: return &Get<TfraEditRestore>();
    case aesRestoreChanges: return &Get<TfraEditRestoreChanges>();
    case aesTestDMX: return &Get<TfraEditTestDMX>();
    case aesListGroups: return &Get<TfraEditGroups>();
    case aesItemGroups: return &Get<TfraEditGroupsFixtures>();
    case aesSimulateStep:
    case aesSimulateScene: return &Get<TfraSimulator>();
    case aesCheckConfig: return &Get<TfraEditCheck>();
    case aesPatchMap: return &Get<TfraEditPatchMap>();
    case aesHistory: return &Get<TfraEditHistory>();
    case aesHistoryVersion: return &Get<TfraEditHistoryVersion>();
    case aesReports: return &Get<TfraEditReports>();
    // Not screens: the states of no page and of the send-back.
    case aesNone:
    case aesSendData: return nullptr;
    }
    // Reached for a value that matches no case above.
    return nullptr;
}

TfraEdit* TScreenCatalogue::adopt(TfraEdit* screen) {
    // Made without a parent, so that a screen's constructor cannot reach the window; hidden until
    // edit navigation puts it on the edit page.
    screen->setParent(&FOwner);
    screen->hide();
    // Fields get accessible names from their captions here, once per screen made, so a screen made
    // again after DropAll is named again.
    zel::ui::NameFieldsByCaptions(screen);
    return screen;
}

void TScreenCatalogue::DropAll() {
    // QPointer::data gives null for a screen already destroyed, and deleting null does nothing;
    // clearing the map afterwards makes each later Get find no entry and make a new screen.
    for (auto& [type, screen] : FScreens)
        delete screen.data();
    FScreens.clear();
}
