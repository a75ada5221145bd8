#pragma once
// A desktop session that ends, or a plain "kill", asks the program to stop with SIGTERM (a terminal
// with SIGINT): close the window as if the user had, so the relay connection is closed properly.

class QObject;

// Call once, after the application object exists; the handler lives as long as parent.
void CloseWindowsOnTerminationSignals(QObject* parent);
