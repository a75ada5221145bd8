#pragma once
// Named switches that make the stand-ins misbehave the way real networks and units do, so each
// failure path of the program can be exercised. Every switch is off in a default-built struct;
// they can be changed while the stand-ins run.

#include <QString>
#include <QStringList>

struct TZelSimFaults {
    enum class Markers { Equal, DifferOnce, DifferAlways };
    enum class OtherEditor { None, Local, ViaRelay };

    // --- Unit ---
    int refusePagesFrom = -1;   // SendPage of this page or a later one is answered 9; -1: off
    int wrongPageFrom = -1;     // RequestPage of this page or a later one gets the next page; -1: off
    int silentAfterPackets = -1; // a connection's packets after the first N are ignored; -1: off
    int dropAfterPages = -1;    // the connection is closed once N pages went either way; -1: off
    // Page 1023 is served with ZELEnd.BaseVersion one above ZELBegin's. DifferOnce goes back to
    // Equal after serving one such page.
    Markers markers = Markers::Equal;
    bool formatVersionOne = false; // page 0 is served with ZELBegin.ZELVersion = 1
    bool noUsbDrive = false;       // the status reports no valid USB drive
    OtherEditor otherEditor = OtherEditor::None; // the status reports a foreign remote editing
    bool junkBetweenPackets = false; // a few bytes that never start a packet go before each packet
    bool splitWrites = false;        // each packet goes out in three writes
    int answerDelayMs = 0;           // every packet the unit sends waits this long
    // Pages of an upload that never reached page 1023 stay in the image over a restart (and go to
    // its file): the unit comes back with a torn image whose markers differ. Off: a restart drops
    // them and the unit comes back with its last whole image.
    bool tornImageOnRestart = false;
    // SendPage is stored from any remote logged in as administrator, not only the one in edit mode.
    bool pagesFromAnyRemote = false;
    bool duplicatePageAnswers = false; // every answer to SendPage (8 or 9) is sent twice

    // --- Relay ---
    bool relaySilent = false; // the relay sends remotes nothing at all, keep-alives included

    // The switches that are on, one "name" or "name=value" each (for logs and --help checks).
    QStringList Describe() const;
};
