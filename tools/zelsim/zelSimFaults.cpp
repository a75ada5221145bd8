/*
 * Builds the list of fault switches that are on, in a fixed order. Number switches are listed as
 * "name=value" and flags by name alone. The two enums are listed by their chosen value.
 */
#include "zelSimFaults.h"

QStringList TZelSimFaults::Describe() const {
    QStringList on;
    auto number = [&on](const char* name, int value) {
        // Off is -1, so 0 counts as on: refusePagesFrom = 0 gives "refuse-pages-from=0".
        if (value >= 0)
            on << QStringLiteral("%1=%2").arg(QLatin1String(name)).arg(value);
    };
    auto flag = [&on](const char* name, bool value) {
        if (value)
            on << QLatin1String(name);
    };
    number("refuse-pages-from", refusePagesFrom);
    number("wrong-page-from", wrongPageFrom);
    number("silent-after", silentAfterPackets);
    number("drop-after-pages", dropAfterPages);
    // Only the two non-default values are listed; DifferAlways is the case that is not DifferOnce.
    if (markers != Markers::Equal)
        on << (markers == Markers::DifferOnce ? QStringLiteral("markers-differ=once")
                                              : QStringLiteral("markers-differ=always"));
    flag("format-version-1", formatVersionOne);
    flag("no-usb", noUsbDrive);
    if (otherEditor != OtherEditor::None)
        on << (otherEditor == OtherEditor::Local ? QStringLiteral("other-editor=local")
                                                 : QStringLiteral("other-editor=relay"));
    flag("junk", junkBetweenPackets);
    flag("split-writes", splitWrites);
    // The delay's off value is 0, not -1, so a zero delay is left out.
    if (answerDelayMs > 0)
        on << QStringLiteral("delay-ms=%1").arg(answerDelayMs);
    flag("torn-image-on-restart", tornImageOnRestart);
    flag("pages-from-any-remote", pagesFromAnyRemote);
    flag("duplicate-page-answers", duplicatePageAnswers);
    flag("relay-silent", relaySilent);
    return on;
}
