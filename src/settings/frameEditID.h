#pragma once
// Gives the unit a new ZEL ID: the first five characters stay, the last five become new random
// letters. The unit restarts under the new ID, so the connection ends; the new ID is shown and
// put on the clipboard so the user can log in with it.

#include "frameEditSettings.h"

#include <QRandomGenerator>

#include <functional>

class TfraEditID : public TfraEditSettings {
    Q_OBJECT
public:
    // Answers a number from 0 up to, not including, bound, each equally likely.
    using TRandomDraw = std::function<quint32(quint32 bound)>;

    explicit TfraEditID(TEditHost& host);

    // Test seam: the numbers the new letters are made from.
    void SetRandomDraw(TRandomDraw draw) { FDraw = std::move(draw); }

    // Asks first; the new ID is made and sent only on "Yes".
    void btSendClick();

    // The new ID from the current one and five letters; empty when the current ID is not a full ID.
    static QString NewZelID(const QString& currentId, const QByteArray& letters);

private:
    void sendNewId();
    // Five letters from a to y; z is never drawn.
    QByteArray drawLetters();

    // Seeded once, from the system's entropy, when the screen is made: an ID drawn here is what a
    // stranger would have to guess to reach the unit through the cloud.
    QRandomGenerator FGenerator;
    TRandomDraw FDraw;
    QPushButton* btSend;
};
