#pragma once
// A desktop session that ends, a plain "kill" (SIGTERM) or Ctrl+C in a terminal (SIGINT) asks a
// program to stop. Taken in the event loop rather than by the default action (end at once), the
// program can end as if asked by its user: close the window and the relay connection, keep the
// state it should keep.

#include <functional>

class QObject;

// Call once, after the application object exists: stop runs in the event loop at each of these
// signals, for as long as parent lives.
void OnTerminationSignals(QObject* parent, std::function<void()> stop);
