#pragma once
// A stand-in ZEL unit: holds a configuration image in a file, listens on TCP 45090 and UDP 30304
// on one address (loopback unless the caller allows otherwise), greets every connection, logs
// remotes in with the image's password digests, serves and stores pages, reports its status, keeps
// edit mode, and takes the settings commands. It can also register with a relay and serve the
// remotes that come through it. The fault switches make it misbehave on demand.
//
// Everything runs on the thread's event loop. The timer handlers are public so tests can play
// them instead of waiting.

#include "classOrvantaZELData.h"
#include "classRCTypes.h"
#include "rcUnitPackets.h"
#include "zelSimFaults.h"
#include "zelSimPacketLog.h"

#include <QDateTime>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

#include <array>
#include <list>
#include <memory>

class TZelSimDiscovery;
class TZelSimLink;
class TZelSimRelayUplink;

struct TZelSimUnitConfig {
    QString imageFile; // created with the factory default image when missing; empty: memory only
    QString zelId = QStringLiteral("a123456789");
    QHostAddress address = QHostAddress(QHostAddress::LocalHost);
    bool allowNonLoopback = false; // required for an address outside 127.0.0.0/8
    QHostAddress relayAddress;     // register with the relay there; null: no relay
    int maxRemotes = 4;            // a login beyond this many logged-in remotes is answered 1
    int restartDelayMs = 2000;     // after SendNet, SendNewID and SendReset
    int relayRetryMs = 1000;       // between attempts to reach the relay
    bool discovery = true;
    zel::TDefaultPasswords passwords; // of a new image
    int changeCounter = -1;           // 0..255: both markers get it at every start; -1: as the file holds
};

// One command the unit accepted, as it came.
struct TZelSimCommand {
    zel::rc::Byte code = 0;
    std::array<zel::rc::Byte, zel::rc::kParameterSize> parameter{};
    QByteArray data; // the 128 Data bytes
    std::array<zel::rc::Byte, zel::rc::kRemoteIdSize> remoteId{};
    bool viaRelay = false;

    int Page() const { return parameter[1] | (parameter[2] << 8); }
};

class TZelSimUnit : public QObject {
    Q_OBJECT
public:
    using RemoteId = std::array<zel::rc::Byte, zel::rc::kRemoteIdSize>;

    explicit TZelSimUnit(TZelSimUnitConfig config = {}, QObject* parent = nullptr);
    ~TZelSimUnit() override;

    // Loads (or creates) the image and starts listening. False with ErrorString() when the address
    // is not allowed, a port cannot be bound, or the image file is not an image.
    bool Start();
    void Stop();
    bool IsRunning() const { return FRunning && !FRestarting; }
    bool IsRestarting() const { return FRestarting; }
    QString ErrorString() const { return FError; }
    const TZelSimUnitConfig& Config() const { return FConfig; }

    // --- What the unit holds ---
    QString ZelID() const { return FZelId; }
    // The image can be changed here directly (after Start(), which loads it); call
    // PublishStatusIfChanged() when the change counter moved and remotes should hear of it.
    TOrvantaZELData& Store() { return *FStore; }
    const zel::ZELDATA& Image() const { return FStore->Data; }
    bool SaveImage(); // writes the image file now (nothing to do without one)

    zel::rc::Byte ExecutorSlot() const { return FExecutorSlot; }
    bool IsEditing() const { return FEditor.active; }
    RemoteId EditorRemoteId() const { return FEditor.remoteId; }
    bool EditorViaRelay() const { return FEditor.viaRelay; }
    QDateTime UnitTime() const;
    zel::rc::Byte Language() const { return FLanguage; }
    std::array<zel::rc::Byte, 4> IP() const { return FIP; }
    std::array<zel::rc::Byte, 4> Mask() const { return FMask; }
    std::array<zel::rc::Byte, 4> Gateway() const { return FGateway; }
    bool DHCPEnabled() const { return FDHCP; }
    zel::rc::TRCUnitStatus CurrentStatus() const;

    // --- What the remotes did ---
    const QList<TZelSimCommand>& Commands() const { return FCommands; }
    QList<TZelSimCommand> CommandsWithCode(zel::rc::Byte code) const;
    const QList<int>& PagesReceived() const { return FPagesReceived; }   // every SendPage, in order
    const QList<int>& PagesRequested() const { return FPagesRequested; } // every RequestPage, in order
    void ClearRecords();
    int ConnectionCount() const; // local connections open now
    int LoggedInCount() const;   // remotes logged in now, local and through the relay
    int RestartCount() const { return FRestartCount; }
    bool IsRegisteredWithRelay() const;

    // --- Faults, changeable while running ---
    const TZelSimFaults& Faults() const { return FFaults; }
    void SetFaults(const TZelSimFaults& faults);

    TZelSimPacketLog& Log() { return FLog; }

    // --- Timer handlers ---
    // Sends the status to every logged-in remote when a reported value changed (the clock's
    // minute, above all). Runs every second and after every command.
    void PublishStatusIfChanged();
    // Ends a restart at once instead of after restartDelayMs.
    void CompleteRestart();

signals:
    void commandAccepted(zel::rc::Byte code);
    void pageStored(int page);
    void imageSaved();
    void restartBegun();
    void restarted();
    void relayRegistered();

private:
    struct Session {
        TZelSimLink* link = nullptr; // local connection; null for a remote behind the relay
        RemoteId remoteId{};
        bool viaRelay = false;
        zel::rc::Byte level = 0; // 0: not logged in; else the login answer 3 or 4
        int packets = 0;
        int pages = 0;
    };
    struct Editor {
        bool active = false;
        RemoteId remoteId{};
        bool viaRelay = false;
    };

    // zelSimUnit.cpp: life cycle, connections, image file
    bool loadImage();
    bool readImage();
    bool listen();
    void stopListening();
    void beginRestart();
    // After SendNet with a fixed address: the unit moves to it when a stand-in may listen there
    // (loopback, or any address when the network is allowed). False: it stays away, as a real unit
    // sent to an address no one can reach.
    bool moveToNewAddress();
    // Pages stored since the last whole image, at a stop or restart: kept (torn image fault) or dropped.
    void keepOrDropUnfinishedUpload();
    void onNewConnection();
    void onLinkClosed(TZelSimLink* link);
    void onRelayPacket(TLRCObj& packet);
    void onRemoteLeft(const RemoteId& remoteId);
    void onRelayLost();
    void forgetSession(std::list<Session>::iterator session);
    RemoteId freshRemoteId() const;
    QString peerOf(const Session& session) const;

    // zelSimUnitCommands.cpp: what each packet does
    void handlePacket(Session& session, const TLRCObj& packet);
    bool allowed(const Session& session, zel::rc::Byte code) const;
    void record(const Session& session, const TLRCObj& packet);
    void login(Session& session, const TLRCObj& packet);
    void servePage(Session& session, int page);
    void storePage(Session& session, const TLRCObj& packet);
    void startEdit(const Session& session);
    void endEdit(const Session& session);
    void setDateTime(const TLRCObj& packet);
    void applySettingAndRestart(const TLRCObj& packet);
    void countPage(Session& session);

    // zelSimUnitStatus.cpp: status and sending
    TRCDataObject replyFor(const Session& session) const;
    void send(Session& session, const TRCDataObject& packet);
    void sendStatus(Session& session);
    bool isSilenced(const Session& session) const;

    TZelSimUnitConfig FConfig;
    QString FWho;
    QString FZelId;
    std::unique_ptr<TOrvantaZELData> FStore;
    TZelSimFaults FFaults;
    TZelSimPacketLog FLog;
    QTcpServer FServer;
    TZelSimDiscovery* FDiscovery;
    TZelSimRelayUplink* FUplink;
    QTimer FStatusTimer;
    QTimer FRestartTimer;
    std::list<Session> FSessions;
    Editor FEditor;
    bool FRunning = false;
    bool FRestarting = false;
    bool FDirty = false;    // pages stored since the image was last whole
    QByteArray FWholeImage; // the image as it was last whole (loaded or saved)
    bool FImageLoaded = false;
    QString FError;
    // Where the unit listens after the restart under way (a fixed address sent by SendNet); null:
    // where it was.
    QHostAddress FComeBackAt;

    zel::rc::Byte FExecutorSlot = zel::rc::kSceneOutputOff;
    zel::rc::Byte FLanguage = zel::rc::kLanguagePortuguese;
    qint64 FClockOffsetMs = 0;
    std::array<zel::rc::Byte, 4> FIP{};
    std::array<zel::rc::Byte, 4> FMask{255, 0, 0, 0};
    std::array<zel::rc::Byte, 4> FGateway{};
    bool FDHCP = false;
    QByteArray FLastPublished; // the status bytes last sent to everyone
    int FRestartCount = 0;

    QList<TZelSimCommand> FCommands;
    QList<int> FPagesReceived;
    QList<int> FPagesRequested;
};
