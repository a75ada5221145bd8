#pragma once
// The cells of a TCellGrid for a screen reader: a list whose items are the cells, each named by
// what it stands for, its fill colour told as its value.

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* CellGridAccessibleFactory(const QString& className, QObject* object);
