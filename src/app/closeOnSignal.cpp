/*
 * Closes every open window when a termination signal arrives.
 */
#include "closeOnSignal.h"

#include "terminationSignals.h"

#include <QApplication>

void CloseWindowsOnTerminationSignals(QObject* parent) {
    OnTerminationSignals(parent, [] { QApplication::closeAllWindows(); });
}
