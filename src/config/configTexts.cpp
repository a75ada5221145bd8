/*
 * Keeps one process-wide translation function and passes Portuguese constants through it,
 * returning the text unchanged while none is installed.
 */
#include "configTexts.h"

namespace zelconfig {

namespace {
TTranslate& translator() {
    static TTranslate translate;
    return translate;
}
} // namespace

void SetTranslator(TTranslate translate) { translator() = std::move(translate); }

QString Tr(const char* portuguese) {
    const QString text = QString::fromUtf8(portuguese);
    return translator() ? translator()(text) : text;
}

} // namespace zelconfig
