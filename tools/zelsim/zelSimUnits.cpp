/*
 * Builds the configurations for several units from one. IDs are consecutive, made by counting up
 * the ID's trailing digits, and addresses are consecutive, made by adding to the IPv4 value. Image
 * file names are built from each ID. SpreadUnits stops at the first ID or address that does not
 * fit and reports it through error.
 */
#include "zelSimUnits.h"

#include <QDir>

QString ZelIdAfter(const QString& first, int offset) {
    // This counts the trailing digits of first.
    qsizetype digits = 0;
    while (digits < first.size() && first.at(first.size() - 1 - digits).isDigit())
        ++digits;
    // Without trailing digits, only offset 0 has an answer: first itself.
    if (digits == 0)
        return offset == 0 ? first : QString();
    // At most the last 9 digits are counted up, so the number fits in qint64. For example,
    // "ZEL0099" with offset 2 becomes "ZEL0101", but "ZEL99" with offset 1 gives "100", which is
    // wider, so the result is empty.
    const qsizetype width = std::min<qsizetype>(digits, 9);
    const qint64 number = first.right(width).toLongLong() + offset;
    QString text = QString::number(number).rightJustified(width, QLatin1Char('0'));
    if (text.size() > width)
        return {};
    return first.left(first.size() - width) + text;
}

bool SpreadUnits(const TZelSimUnitConfig& first, int count, const QString& imageFolder,
                 QList<TZelSimUnitConfig>& configs, QString& error) {
    configs.clear();
    const quint32 base = first.address.toIPv4Address();
    for (int i = 0; i < count; ++i) {
        TZelSimUnitConfig config = first;
        config.zelId = ZelIdAfter(first.zelId, i);
        if (config.zelId.isEmpty()) {
            error = QStringLiteral("%1 units do not fit in ZEL IDs from %2").arg(count).arg(first.zelId);
            return false;
        }
        // The last address byte only: never the network's broadcast address or past it.
        if ((base & 0xFFu) + quint32(i) > 254u) {
            error =
                QStringLiteral("%1 units do not fit in the addresses from %2").arg(count).arg(first.address.toString());
            return false;
        }
        config.address = QHostAddress(base + quint32(i));
        // Only a lone unit that names its own image file keeps it.
        if (count > 1 || config.imageFile.isEmpty()) {
            const QString name = QStringLiteral("zel-sim-%1.image").arg(config.zelId);
            config.imageFile = imageFolder.isEmpty() ? name : QDir(imageFolder).filePath(name);
        }
        configs.append(config);
    }
    return true;
}
