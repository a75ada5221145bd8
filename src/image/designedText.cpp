/*
 * Keeps one process-wide translation function in a function-local static; Tr and Translated pass
 * texts through it when one is set and return them unchanged otherwise.
 */
#include "designedText.h"

namespace zelr {

namespace {
TTranslation& translation() {
    static TTranslation installed;
    return installed;
}
} // namespace

void SetTranslation(TTranslation translate) { translation() = std::move(translate); }

QString Tr(const char* portuguese) { return Translated(QString::fromUtf8(portuguese)); }

QString Translated(const QString& portuguese) { return translation() ? translation()(portuguese) : portuguese; }

} // namespace zelr
