// discover: the window's discovery probe, to the broadcast address of the window's settings.

#include "designedText.h"
#include "lanDiscovery.h"
#include "remoteSettings.h"
#include "zelctlApp.h"
#include "zelctlOutput.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace zelctl {

// Sends one discovery probe to the broadcast address from the remote settings, waits the
// configured time for replies, then prints every address that answered: as a JSON object with a
// units array, or as one address per line.
TExit RunDiscover(TZelctl& ctl, const QStringList&) {
    const TRemoteSettings settings = TRemoteSettings::fromSettings(ctl.Settings());
    const int waitMs = ctl.DiscoveryWaitMs();
    TLanDiscovery discovery(settings.discoveryBroadcast);
    QEventLoop loop;
    // Replies are only handled while the loop runs. The single-shot timer ends the loop after
    // waitMs, however many units have answered by then.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    discovery.Probe();
    loop.exec();

    const QStringList found = discovery.Found();
    if (ctl.Json()) {
        QJsonArray units;
        for (const QString& ip : found)
            units.append(QJsonObject{{QStringLiteral("address"), ip}});
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("units"), units}}));
    } else {
        PrintLines(found);
    }
    // The list is printed first, even when it is empty. An empty result then still ends the
    // command with CannotConnect, and the message names both the wait and the broadcast address.
    if (found.isEmpty())
        Fail(TExit::CannotConnect, zelr::Tr("nenhum ZEL respondeu em %1 ms (sondagem enviada para %2)")
                                       .arg(waitMs)
                                       .arg(settings.discoveryBroadcast.toString()));
    return TExit::Ok;
}

} // namespace zelctl
