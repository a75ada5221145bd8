// Document -> image. The image is built aside and handed out only when every rule held, so a
// broken document never leaves half an image behind.

#include "configImport.h"

#include "configBounds.h"
#include "configJson.h"
#include "configModel.h"
#include "configWire.h"
#include "designedText.h"
#include "imageSoundness.h"

#include <QJsonParseError>

#include <optional>
#include <set>

using namespace zel;

namespace zelconfig {

namespace {

// OnlyKeys refuses any other key. baseVersion is required, zelVersion defaults to 0, and each end
// version defaults to the begin one. A document giving only baseVersion 3 yields 3 in both
// markers.
void readMarkers(const TNode& node, ZELDATA& image) {
    node.OnlyKeys({"baseVersion", "zelVersion", "endBaseVersion", "endZelVersion", "beginReserved", "endReserved"});
    ZELMARKER& begin = image.ZELBegin;
    ZELMARKER& end = image.ZELEnd;
    begin.BaseVersion = node["baseVersion"].ByteValue();
    begin.ZELVersion = node.ByteAt("zelVersion", 0);
    end.BaseVersion = node.Has("endBaseVersion") ? node["endBaseVersion"].ByteValue() : begin.BaseVersion;
    end.ZELVersion = node.Has("endZelVersion") ? node["endZelVersion"].ByteValue() : begin.ZELVersion;
    ReadCarried(node, "beginReserved", begin._placeHolder);
    ReadCarried(node, "endReserved", end._placeHolder);
}

// A password field: the digest the document gives, the digest of a plain password given beside
// the document, or the default password's digest when the document has none.
void readPassword(const TNode& node, const char* key, const std::optional<QString>& plain, const QString& fallback,
                  Byte (&field)[kPasswordDigestWidth]) {
    // A plain password given beside the document wins over anything the document holds. Its digest
    // is stored and the key is never looked at.
    if (plain) {
        WriteFixedText(QString::fromLatin1(PasswordDigest(*plain)), field);
        return;
    }
    // An absent key means the fallback password's digest. This matches an export made without
    // password digests.
    if (!node.Has(key)) {
        WriteFixedText(QString::fromLatin1(PasswordDigest(fallback)), field);
        return;
    }
    ReadTextField(node, key, field, false);
    // A login sends the lower-case digest: anything else in the field would lock every password out.
    if (!IsPasswordDigest(field))
        node[key].Fail(zelr::Tr("deve ser o resumo MD5 da senha, 32 dígitos hexadecimais minúsculos; uma senha "
                                "comum é dada ao zelctl import por uma variável de ambiente"));
}

void readDevice(const TNode& node, ZELDATA& image, const TImportPasswords& passwords) {
    node.OnlyKeys({"name", "nameBytes", "physicalOutputUniverses", "artNetOutputUniverses", "passwordAdmin",
                   "passwordAdminBytes", "passwordExec", "passwordExecBytes", "reserved"});
    ZELCONFIG& c = image.ZELConfigs;
    // Reading starts from the image built in ImportConfiguration; each field below overwrites only
    // its own bytes.
    ReadTextField(node, "name", c.Name, false);
    node["physicalOutputUniverses"].WriteByteList(c.PhisicalOutputUniverses, 2);
    node["artNetOutputUniverses"].WriteByteList(c.ArtNetOutputUniverses, kUniverseCount);
    // Without digests the image gets the default passwords, as every backup made on a unit does.
    readPassword(node, "passwordAdmin", passwords.plainAdmin, passwords.defaults.admin, c.PasswordAdmin);
    readPassword(node, "passwordExec", passwords.plainExec, passwords.defaults.exec, c.PasswordExec);
    ReadCarried(node, "reserved", c._placeHolder);
}

// The entries of one table: each with a slot of its own.
QList<std::pair<int, TNode>> readSlots(const TNode& list, int slotCount) {
    QList<std::pair<int, TNode>> entries;
    std::set<int> seen;
    for (const TNode& item : list.Items()) {
        const int slot = item["slot"].Integer(0, slotCount - 1);
        if (!seen.insert(slot).second)
            item["slot"].Fail(zelr::Tr("a posição %1 aparece duas vezes").arg(slot));
        entries.append({slot, item});
    }
    return entries;
}

void readFixtureTypes(const TNode& list, ZELDATA& image) {
    for (const auto& [slot, item] : readSlots(list, kFixtureTypeCount)) {
        item.OnlyKeys({"slot", "channels", "channelsBytes", "channelCount"});
        ZELFIXTURETYPE& t = image.ZELFixtureTypes[slot];
        // A count of its own keeps the slot in use even without letters.
        ReadTextField(item, "channels", t.Channels, !item.Has("channelCount"));
        // A given count must be in 1..255. Otherwise the count is the length of the channels text:
        // "RGB" gives 3.
        t.ChannelCount = item.Has("channelCount") ? static_cast<Byte>(item["channelCount"].Integer(1, 255))
                                                  : static_cast<Byte>(item["channels"].Text().size());
    }
}

void readColors(const TNode& list, ZELDATA& image) {
    for (const auto& [slot, item] : readSlots(list, kColorCount)) {
        item.OnlyKeys({"slot", "name", "nameBytes", "red", "green", "blue", "white", "ambar", "uv", "cyan", "lime"});
        ZELCOLOR& c = image.ZELColors[slot];
        ReadTextField(item, "name", c.Name, true);
        for (const auto& level : kColorLevels)
            c.*level.member = item.ByteAt(level.key, 0);
    }
}

void readFixtures(const TNode& list, ZELDATA& image, TDocumentForm form) {
    for (const auto& [slot, item] : readSlots(list, kFixtureCount)) {
        item.OnlyKeys({"slot", "name", "nameBytes", "type", "typeChannels", "universe", "channel", "address"});
        ZELFIXTURE& f = image.ZELFixtures[slot];
        ReadTextField(item, "name", f.Name, true);
        // The type is read before the typeChannels check, which uses it. The check needs the
        // fixture types already in the image, so readDocument reads that table first.
        f.FixtureType = item["type"].ByteValue();
        if (form == TDocumentForm::First && item.Has("typeChannels"))
            CheckNameBeside(
                item["typeChannels"], f.FixtureType < kFixtureTypeCount,
                [&] { return FixtureTypeText(image, f.FixtureType); }, f.FixtureType);
        // Either a raw address in 0..65535, or a universe in 0..kUniverseCount-1 with a channel in
        // 1..kChannelsPerUniverse, which encodeAddress turns into one address. Giving both forms
        // fails.
        if (item.Has("address")) {
            if (item.Has("universe") || item.Has("channel"))
                item.Fail(zelr::Tr("use \"address\" ou \"universe\" e \"channel\", não os dois"));
            setFixtureAddress(f, item["address"].Integer(0, 65535));
        } else {
            setFixtureAddress(f, encodeAddress(item["universe"].Integer(0, kUniverseCount - 1),
                                               item["channel"].Integer(1, kChannelsPerUniverse)));
        }
    }
}

// The first form: the fixtures in use by reference, the free slots apart.
void readFirstFormMembers(const TNode& item, const QStringList& fixtureNames, const ZELDATA& image, ZELGROUP& g) {
    // References name fixtures in use, each at most once, with any name beside them checked.
    // isUsed looks at the fixtures already read, so a free fixture must instead be listed in
    // freeSlotMembers.
    for (int f : ReadReferences(item["members"], fixtureNames, kFixtureCount, true)) {
        if (!isUsed(image.ZELFixtures[f]))
            item["members"].Fail(zelr::Tr("a luminária %1 está livre: ponha-a em \"freeSlotMembers\"").arg(f));
        setMember(g, f, true);
    }
    if (!item.Has("freeSlotMembers"))
        return;
    // Free-slot members are plain ranges, and here the rule is the reverse: a fixture in use is
    // refused.
    for (int f : ReadSlotRanges(item["freeSlotMembers"], kFixtureCount - 1)) {
        if (isUsed(image.ZELFixtures[f]))
            item["freeSlotMembers"].Fail(zelr::Tr("a luminária %1 está em uso: ponha-a em \"members\"").arg(f));
        setMember(g, f, true);
    }
}

void readGroups(const TNode& list, ZELDATA& image, TDocumentForm form) {
    // The name list is built once, and only for the first form, from the fixtures already in the
    // image. Each reference is then checked against it by slot.
    const QStringList fixtureNames = form == TDocumentForm::First
                                         ? NamesOf(kFixtureCount, [&](int f) { return FixtureName(image, f); })
                                         : QStringList();
    for (const auto& [slot, item] : readSlots(list, kGroupCount)) {
        if (form == TDocumentForm::First)
            item.OnlyKeys({"slot", "name", "nameBytes", "members", "freeSlotMembers"});
        else
            item.OnlyKeys({"slot", "name", "nameBytes", "members"});
        ReadTextField(item, "name", image.ZELGroupNames[slot], kGroupNameWidth, false);
        ZELGROUP& g = image.ZELGroups[slot];
        if (form == TDocumentForm::First)
            readFirstFormMembers(item, fixtureNames, image, g);
        else if (item.Has("members"))
            for (int f : ReadSlotRanges(item["members"], kFixtureCount - 1))
                setMember(g, f, true);
    }
}

void readSchedulers(const TNode& list, ZELDATA& image, TDocumentForm form) {
    for (const auto& [slot, item] : readSlots(list, kSchedulerCount)) {
        item.OnlyKeys({"slot", "name", "nameBytes", "day", "month", "dayOfWeek", "hour", "minute", "scene", "sceneName",
                       "spare"});
        ZELSCHEDULER& s = image.ZELSchedulers[slot];
        ReadTextField(item, "name", s.Name, true);
        for (const auto& field : kSchedulerTimes) {
            const std::optional<int> absent = AbsentSchedulerTime(field);
            // A time field with an absent-value default takes that default when missing. A field
            // without one is required.
            s.*field.member = absent ? item.ByteAt(field.key, *absent) : item[field.key].ByteValue();
        }
        s.Scene = item["scene"].ByteValue();
        // The sceneName check runs only in the first form. It compares against scenes that
        // ReadScenes stored before readSchedulers is called.
        if (form == TDocumentForm::First && item.Has("sceneName"))
            CheckNameBeside(
                item["sceneName"], s.Scene < kSceneCount, [&] { return SceneName(image, s.Scene); }, s.Scene);
        ReadCarried(item, "spare", s.Spare);
    }
}

// Free slotList with bytes: a named form or hex, and never a slot an entry uses.
template <typename Record, int N, typename NamedForm>
void readFreeSlots(const TNode& node, Record (&table)[N], const char* formKey, NamedForm namedForm) {
    // seen is shared by the named part and the bytes part of one table. Slot 5 listed under
    // "deleted" and again in bytes fails at the second claim. A slot a table entry filled also
    // fails, which needs every table read first.
    std::set<int> seen;
    auto claim = [&](const TNode& at, int slot) {
        if (isUsed(table[slot]) || !seen.insert(slot).second)
            at.Fail(zelr::Tr("a posição %1 já está em uso ou repetida").arg(slot));
    };
    // Without a named form, only a bytes list may appear.
    if (formKey) {
        node.OnlyKeys({"bytes", formKey});
        if (node.Has(formKey)) {
            const TNode named = node[formKey];
            for (int slot : ReadSlotRanges(named, N - 1)) {
                claim(named, slot);
                table[slot] = namedForm(slot);
            }
        }
    } else {
        node.OnlyKeys({"bytes"});
    }
    if (!node.Has("bytes"))
        return;
    for (const TNode& item : node["bytes"].Items()) {
        item.OnlyKeys({"slot", "hex"});
        const int slot = item["slot"].Integer(0, N - 1);
        claim(item["slot"], slot);
        Record record;
        // The hex fills the whole record. A record that would count as in use is refused, because
        // entries in use belong in their tables.
        item["hex"].WriteHex(reinterpret_cast<Byte*>(&record), sizeof record);
        if (isUsed(record))
            item["hex"].Fail(zelr::Tr("estes bytes fariam a posição %1 ficar em uso").arg(slot));
        table[slot] = record;
    }
}

// Each table present is read with its own form. Fixtures rebuild deleted slots from
// DeletedFixture(), scenes rebuild cleared slots from ClearedScene(slot), and the other tables
// have no named form.
void readAllFreeSlots(const TNode& node, ZELDATA& image) {
    node.OnlyKeys({kFreeSlotTables[0], kFreeSlotTables[1], kFreeSlotTables[2], kFreeSlotTables[3], kFreeSlotTables[4]});
    if (node.Has("fixtureTypes"))
        readFreeSlots(node["fixtureTypes"], image.ZELFixtureTypes, nullptr, [](int) { return ZELFIXTURETYPE{}; });
    if (node.Has("colors"))
        readFreeSlots(node["colors"], image.ZELColors, nullptr, [](int) { return ZELCOLOR{}; });
    if (node.Has("fixtures"))
        readFreeSlots(node["fixtures"], image.ZELFixtures, "deleted", [](int) { return DeletedFixture(); });
    if (node.Has("scenes"))
        readFreeSlots(node["scenes"], image.ZELScenes, "cleared", [](int slot) { return ClearedScene(slot); });
    if (node.Has("schedulers"))
        readFreeSlots(node["schedulers"], image.ZELSchedulers, nullptr, [](int) { return ZELSCHEDULER{}; });
}

// What no unit may be given (a format it refuses, a torn image) is refused at the field that says it.
void refuseUnsoundImage(const TNode& root, const ZELDATA& image) {
    // Faults are found on the finished image and reported at the document key that set them. A
    // format version fault goes to zelVersion, differing markers to endBaseVersion, and a password
    // fault to that password's key under device.
    for (const TImageFault fault : ImageFaults(image)) {
        const TNode markers = root["markers"];
        switch (fault) {
        case TImageFault::FormatVersion: markers["zelVersion"].Fail(DescribeImageFault(fault, image));
        case TImageFault::MarkersDiffer: markers["endBaseVersion"].Fail(DescribeImageFault(fault, image));
        case TImageFault::AdminPassword: root["device"]["passwordAdmin"].Fail(DescribeImageFault(fault, image));
        case TImageFault::ExecPassword: root["device"]["passwordExec"].Fail(DescribeImageFault(fault, image));
        }
    }
}

void readDocument(const TNode& root, ZELDATA& image, const TImportPasswords& passwords) {
    root.OnlyKeys({"format", "formatVersion", "markers", "device", "fixtureTypes", "colors", "fixtures", "groups",
                   "scenes", "schedulers", "freeSlots"});
    // The format name must match exactly, and the version must lie in 1..2^30 and not exceed
    // kFormatVersion. Exactly kFirstFormatVersion selects the first form; every other accepted
    // version reads as compact.
    if (root["format"].Text() != QLatin1String(kFormatName))
        root["format"].Fail(
            zelr::Tr("não é um documento de configuração do zelr (esperado \"%1\")").arg(QLatin1String(kFormatName)));
    const int version = root["formatVersion"].Integer(1, 1 << 30);
    if (version > kFormatVersion)
        root["formatVersion"].Fail(
            zelr::Tr("versão de formato %1 não suportada (esta versão do programa lê das versões %2 a %3)")
                .arg(version)
                .arg(kFirstFormatVersion)
                .arg(kFormatVersion));
    const TDocumentForm form = version == kFirstFormatVersion ? TDocumentForm::First : TDocumentForm::Compact;
    // The order carries the cross checks. Fixture types come before fixtures (typeChannels),
    // fixtures before groups (member references), scenes before schedulers (sceneName), and all
    // tables before freeSlots (claims). The soundness check runs last, on the complete image.
    readMarkers(root["markers"], image);
    readDevice(root["device"], image, passwords);
    readFixtureTypes(root["fixtureTypes"], image);
    readColors(root["colors"], image);
    readFixtures(root["fixtures"], image, form);
    readGroups(root["groups"], image, form);
    ReadScenes(root["scenes"], image, form);
    readSchedulers(root["schedulers"], image, form);
    if (root.Has("freeSlots"))
        readAllFreeSlots(root["freeSlots"], image);
    refuseUnsoundImage(root, image);
}

} // namespace

// referencedName is called only for a slot inside the table. Outside it, the given text is
// compared with an empty QString, and the failure message reports the name actually found.
void CheckNameBeside(const TNode& beside, bool slotInTable, const std::function<QString()>& referencedName, int slot) {
    const QString given = beside.Text();
    const QString actual = slotInTable ? referencedName() : QString();
    if (given != actual)
        beside.Fail(zelr::Tr("o nome ao lado não confere: a posição %1 se chama \"%2\"").arg(slot).arg(actual));
}

// The text is parsed as ascending ranges no higher than last; for "0, 4-639" that is 0 followed by
// 4 through 639.
QList<int> ReadSlotRanges(const TNode& node, int last) {
    QList<int> slotList;
    if (!ParseSlotRanges(node.Text(), last, slotList))
        node.Fail(zelr::Tr("deve ser uma lista crescente de posições, como \"0, 4-639\""));
    return slotList;
}

// One name per slot from 0 to slotCount-1, so a slot indexes the list directly.
QStringList NamesOf(int slotCount, const std::function<QString(int)>& nameOf) {
    QStringList names;
    names.reserve(slotCount);
    for (int slot = 0; slot < slotCount; ++slot)
        names.append(nameOf(slot));
    return names;
}

// Each reference's slot must index names. With once set, a repeated slot fails. A name given
// beside a reference must match the name at that slot.
QList<int> ReadReferences(const TNode& list, const QStringList& names, int most, bool once) {
    QList<int> slotList;
    for (const TNode& item : list.Items(0, most)) {
        item.OnlyKeys({"slot", "name"});
        const int slot = item["slot"].Integer(0, int(names.size()) - 1);
        if (once && slotList.contains(slot))
            item["slot"].Fail(zelr::Tr("a posição %1 aparece duas vezes").arg(slot));
        if (item.Has("name"))
            CheckNameBeside(
                item["name"], true, [&] { return names[slot]; }, slot);
        slotList.append(slot);
    }
    return slotList;
}

TImportResult ImportConfiguration(const QJsonDocument& document, const TImportPasswords& passwords) {
    TImportResult result;
    // The image is value-initialized by make_unique and filled aside. It moves into the result
    // only after readDocument returns.
    auto image = std::make_unique<ZELDATA>();
    try {
        readDocument(TNode(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()),
                           QStringLiteral("$")),
                     *image, passwords);
    } catch (const TImportFailure& failure) {
        result.error = failure.path + QStringLiteral(": ") + failure.rule;
        return result;
    }
    result.image = std::move(image);
    return result;
}

TImportResult ImportConfiguration(const QByteArray& json, const TImportPasswords& passwords) {
    // Bounds are checked on the raw bytes before any parsing. A failure there is told in the same
    // "path: rule" form.
    if (const std::optional<TImportFailure> failure = CheckDocumentBounds(json)) {
        TImportResult result;
        result.error = failure->path + QStringLiteral(": ") + failure->rule;
        return result;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // A parse error is reported at the root "$", with the parser's message and the character
    // offset where it stopped.
    if (parseError.error != QJsonParseError::NoError) {
        TImportResult result;
        result.error = QStringLiteral("$: ") + zelr::Tr("não é um documento JSON válido (%1, no caractere %2)")
                                                   .arg(parseError.errorString())
                                                   .arg(parseError.offset);
        return result;
    }
    return ImportConfiguration(document, passwords);
}

} // namespace zelconfig
