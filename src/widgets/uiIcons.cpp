/*
 * Finds the program's icons among its resources, with named ones under ui and numbered list
 * pictures under list, through one cache keyed by path so each path is looked up once; a path with
 * no file is cached as an empty icon.
 */
#include "uiIcons.h"

#include <QAbstractButton>
#include <QFile>
#include <QHash>

namespace zel::ui {

namespace {

QIcon cachedIcon(const QString& path) {
    static QHash<QString, QIcon> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QFile::exists(path) ? QIcon(path) : QIcon());
    return *it;
}

} // namespace

QIcon NamedIcon(const QString& name) { return cachedIcon(QStringLiteral(":/icons/ui/%1.svg").arg(name)); }

void ShowAsIcon(QAbstractButton* button, const QString& icon, const QString& help) {
    button->setText(QString());
    button->setIcon(NamedIcon(icon));
    button->setIconSize({24, 24});
    button->setToolTip(help);
    button->setAccessibleName(help);
    button->setProperty("role", "icon");
}

QIcon ListIcon(int index) {
    // Pads the index to two decimal digits with zeros: 7 becomes 07.svg, while 16 stays 16.svg.
    return cachedIcon(QStringLiteral(":/icons/list/%1.svg").arg(index, 2, 10, QLatin1Char('0')));
}

} // namespace zel::ui
