#include "designedText.h"

namespace zelr {

namespace {
TTranslation& translation() {
    static TTranslation installed;
    return installed;
}
} // namespace

void SetTranslation(TTranslation translate) { translation() = std::move(translate); }

QString Tr(const char* portuguese) {
    const QString text = QString::fromUtf8(portuguese);
    return translation() ? translation()(text) : text;
}

} // namespace zelr
