#include "textLanguage.h"

#include "itemList.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace zelrtest {

namespace {

QStringList wordsOf(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QStringList words;
    for (auto it = word.globalMatch(text); it.hasNext();)
        words.append(it.next().captured().toLower());
    return words;
}

// Names that stay what they are in any language: the languages on the language choices.
const QStringList kOwnNames{QStringLiteral("Português"), QStringLiteral("English")};

// Words of the data the walk leaves as they are: the factory default fixture type, the default
// passwords every backup carries, the scheduler list's designed field codes ("D=3 M=12").
const QStringList kDataWords{QStringLiteral("rgb"), QStringLiteral("qarbeno"), QStringLiteral("d"),
                             QStringLiteral("m")};

// A date names its month in the language's own short form ("13 Dec 2026"): data, not a text.
bool isMonthName(const QString& language, const QString& word) {
    const QLocale locale(language);
    for (int month = 1; month <= 12; ++month)
        if (word == locale.monthName(month, QLocale::ShortFormat).toLower().remove(QLatin1Char('.')))
            return true;
    return false;
}

bool isDataWord(const QString& language, const QString& word) {
    static const QRegularExpression widestName(QStringLiteral("^w+$"));
    return kDataWords.contains(word) || widestName.match(word).hasMatch() || isMonthName(language, word);
}

// The program's data shown beside the designed texts: folder names are the computer's; makers,
// models, modes, channel names and letters are the fixture library's.
const QStringList kDataLabels{QStringLiteral("lbDataFolder"), QStringLiteral("lbVersion"),
                              QStringLiteral("lstFixtures"),  QStringLiteral("lstChannels"),
                              QStringLiteral("lbFixture"),    QStringLiteral("lbLetters"),
                              QStringLiteral("cbMode")};

QString plain(const QString& text) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(text).remove(tag).trimmed();
}

} // namespace

TCatalogueWords ReadCatalogueWords(const QString& tsFile) {
    QFile file(tsFile);
    TCatalogueWords result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QSet<QString> portuguese, english;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            ++result.messages;
            for (const QString& w : wordsOf(xml.readElementText()))
                portuguese.insert(w);
        } else if (xml.name() == QLatin1String("translation")) {
            for (const QString& w : wordsOf(xml.readElementText()))
                english.insert(w);
        }
    }
    result.portugueseOnly = portuguese - english;
    result.englishOnly = english - portuguese;
    result.all = portuguese | english;
    return result;
}

QStringList VisibleTexts(const QWidget* root) {
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        const QString shown = plain(text);
        if (!shown.isEmpty() && !texts.contains(shown))
            texts.append(shown);
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || kDataLabels.contains(w->objectName()))
            continue;
        add(w->toolTip());
        add(w->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(button->text());
        else if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            add(edit->placeholderText());
        else if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(combo->itemText(i));
        else if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i) {
                // A row the list's search hides is not shown.
                if (list->isRowHidden(i))
                    continue;
                add(list->item(i)->text());
                add(list->item(i)->data(TItemList::DetailRole).toString());
            }
    }
    return texts;
}

QStringList TextsNotIn(const QString& language, const QStringList& texts, const TCatalogueWords& words) {
    static const QRegularExpression portugueseLetter(QStringLiteral("[ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔÀ]"));
    const bool english = language == QLatin1String("en");
    const QSet<QString>& foreign = english ? words.portugueseOnly : words.englishOnly;
    QStringList wrong;
    for (const QString& text : texts) {
        if (kOwnNames.contains(text))
            continue;
        // A colour's code ("#FF0000") reads the same in any language.
        static const QRegularExpression colorCode(QStringLiteral("#[0-9A-Fa-f]{6}"));
        bool foreignWord = false;
        for (const QString& w : wordsOf(QString(text).remove(colorCode)))
            foreignWord = foreignWord || foreign.contains(w) || !(words.all.contains(w) || isDataWord(language, w));
        if (foreignWord || (english && text.contains(portugueseLetter)))
            wrong.append(text);
    }
    return wrong;
}

} // namespace zelrtest
