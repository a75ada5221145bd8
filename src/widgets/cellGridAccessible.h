#pragma once
// The cells of a TCellGrid for a screen reader: a list whose items are the cells that hold a label,
// in order, each named by what it stands for, its fill colour told as its description.

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* CellGridAccessibleFactory(const QString& className, QObject* object);
