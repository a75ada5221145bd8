/*
 * Declares the QtTest slots for the translation checks; everyScreenReadsInItsLanguage_data
 * supplies the rows its namesake runs over.
 */
#pragma once

#include <QObject>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void catalogueCoversTheSources();
    void everyScreenReadsInItsLanguage_data();
    void everyScreenReadsInItsLanguage();
    void choiceIsKeptAndTakesEffectAtOnce();
    void datesTakeOneForm();
};
