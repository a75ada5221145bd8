#pragma once
// The main window's state machine: the application states and the edit states of the edit page.

enum TAppState {
    asNone,
    asMenu,
    asWaitCloudLoginSearchOrvantaServer,
    asWaitCloudLogin,
    asTryCloudLogin,
    asWaitLocalLogin,
    asTryLocalLogin,
    asNeedNewData,
    asConnectedShowList,
    asConnectedEditHere,
    asConnectedEndEdit,
    asConnectedEditOther,
    asConnectedNoUSB,
    asShowBackupList,
    asCopyBackupFile,
    asEditBackup,
    asSendData,
    asCompareBackup,
    asWaitUnitReturn, // the unit was sent a new address and restarts: waiting for it there
    asAllUnits,       // every unit the program knows, checked side by side
};

enum TAppEditState {
    aesNone,
    aesMenu1,
    aesMenu2,
    aesDateTime,
    aesNet,
    aesUDMX,
    aesRestart,
    aesBackup,
    aesRestore,
    aesRestoreChanges,
    aesID,
    aesPassword,
    aesTestDMX,
    aesLanguage,
    aesListFixtureTypes,
    aesListFixtures,
    aesListGroups,
    aesListColors,
    aesListScenes,
    aesListScheduler,
    aesItemSchedulerOrder,
    aesItemFixtureTypes,
    aesFixtureLibrary, // a fixture type from a fixture library, for the fixture types editor
    aesItemFixtures,
    aesItemGroups,
    aesItemColors,
    aesItemScenes,
    aesItemScenesColors,
    aesItemScenesGroups,
    aesItemScheduler,
    aesSendData,
    aesSimulateStep,
    aesSimulateScene,
    aesCheckConfig,
    aesPatchMap,
    aesHistory,
    aesHistoryVersion,
    aesReports,
};

// The table list a state belongs to: the list itself, or the list whose entry editor (or a screen
// within that editor) it shows; aesNone for every other state.
constexpr TAppEditState TableListOf(TAppEditState state) {
    switch (state) {
    case aesListFixtureTypes:
    case aesItemFixtureTypes:
    case aesFixtureLibrary: return aesListFixtureTypes;
    case aesListFixtures:
    case aesItemFixtures: return aesListFixtures;
    case aesListColors:
    case aesItemColors: return aesListColors;
    case aesListScenes:
    case aesItemScenes:
    case aesItemScenesColors:
    case aesItemScenesGroups: return aesListScenes;
    case aesListScheduler:
    case aesItemScheduler: return aesListScheduler;
    default: return aesNone;
    }
}
