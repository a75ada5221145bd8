#pragma once
// A TPatchMapView for a screen reader: a list of the universe's 512 channels, each named by its
// universe, its number and the fixtures on it (or that it is free), in the order they are drawn.

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* PatchMapAccessibleFactory(const QString& className, QObject* object);
