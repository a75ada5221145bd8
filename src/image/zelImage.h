#pragma once
// Byte layout of the ZEL configuration image. Every field is a single byte (the fixture
// address is two bytes, little-endian, read through fixtureAddress()/setFixtureAddress()),
// so the records have no padding on any compiler and the image can be copied as raw bytes.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zel {

constexpr int kImageSize = 131072;
constexpr int kPageSize = 128;
constexpr int kPageCount = kImageSize / kPageSize;
constexpr int kLastPage = kPageCount - 1;

constexpr int kFixtureTypeCount = 8;
constexpr int kColorCount = 64;
constexpr int kFixtureCount = 640;
constexpr int kGroupCount = 16;
constexpr int kSchedulerCount = 80;
constexpr int kSceneCount = 112;
constexpr int kStepCount = 8;
constexpr int kPartCount = 6;
constexpr int kPartColorCount = 8;
constexpr int kUniverseCount = 8;
constexpr int kChannelsPerUniverse = 512;

// Field widths of the fixed texts.
constexpr int kFixtureTypeChannelsWidth = 63;
constexpr int kColorNameWidth = 8;
constexpr int kFixtureNameWidth = 13;
constexpr int kGroupNameWidth = 16;
constexpr int kSchedulerNameWidth = 23;
constexpr int kSceneNameWidth = 18;
constexpr int kConfigNameWidth = 24;
constexpr int kPasswordDigestWidth = 32;

constexpr std::uint8_t kNoColor = 255;    // empty entry of a part's colour list
constexpr std::uint8_t kSceneOff = 255;   // scheduler/executor: output switched off
constexpr std::uint8_t kEveryValue = 255; // scheduler day, month, weekday: every one
constexpr std::uint8_t kNoArtNet = 255;   // universe not sent over Art-Net

using Byte = std::uint8_t;

struct ZELMARKER {
    Byte BaseVersion;
    Byte ZELVersion;
    Byte _placeHolder[30];
};

struct ZELFIXTURETYPE {
    Byte ChannelCount;
    Byte Channels[kFixtureTypeChannelsWidth];
};

struct ZELCOLOR {
    Byte Name[kColorNameWidth];
    Byte Cyan;
    Byte Lime;
    Byte Red;
    Byte Green;
    Byte Blue;
    Byte White;
    Byte Ambar;
    Byte UV;
};

struct ZELFIXTURE {
    Byte Name[kFixtureNameWidth];
    Byte FixtureType;
    Byte Address[2]; // little-endian; use fixtureAddress()/setFixtureAddress()
};

struct ZELGROUP {
    Byte Members[kFixtureCount / 8];
};

struct ZELCONFIG {
    Byte Name[kConfigNameWidth];
    Byte PasswordAdmin[kPasswordDigestWidth];
    Byte PasswordExec[kPasswordDigestWidth];
    Byte PhisicalOutputUniverses[2];
    Byte ArtNetOutputUniverses[kUniverseCount];
    Byte _placeHolder[350];
};

struct ZELSCENEPART {
    Byte Colors[kPartColorCount];
    Byte GroupsLow;
    Byte GroupsHigh;
    Byte Effect;
    Byte EffectParameter;
    Byte FadeTime;
    Byte ColorTime;
    Byte StrobeChannel;
    Byte EffectChannel;
    Byte EffectParameterChannel;
    Byte SpeedChannel;
    Byte PixelCountChannel;
    Byte TotalPixelsChannel;
};

struct ZELSCENESTEP {
    ZELSCENEPART Parts[kPartCount];
    Byte StepTime;
    Byte PartCount;
};

struct ZELSCENE {
    ZELSCENESTEP Steps[kStepCount];
    Byte Id;
    Byte Name[kSceneNameWidth];
    Byte Reserved[2];
    Byte StepFade;
    Byte StepCount;
    Byte Spare[25];
};

struct ZELSCHEDULER {
    Byte Name[kSchedulerNameWidth];
    Byte Day;
    Byte Month;
    Byte DayOfWeek;
    Byte Hour;
    Byte Minute;
    Byte Scene;
    Byte Spare[3];
};

struct ZELDATA {
    ZELMARKER ZELBegin;
    ZELFIXTURETYPE ZELFixtureTypes[kFixtureTypeCount];
    ZELCOLOR ZELColors[kColorCount];
    ZELFIXTURE ZELFixtures[kFixtureCount];
    ZELGROUP ZELGroups[kGroupCount];
    Byte ZELGroupNames[kGroupCount][kGroupNameWidth];
    ZELSCHEDULER ZELSchedulers[kSchedulerCount];
    ZELCONFIG ZELConfigs;
    ZELSCENE ZELScenes[kSceneCount];
    ZELMARKER ZELEnd;
};

// Running state of the scene processor: lives beside the image, never saved or sent.
struct ZELPROCESSPART {
    std::int32_t Counter;
    std::int32_t ColorIndex;
    std::int32_t RandomPoint;
};

struct ZELPROCESSSCENE {
    ZELPROCESSPART Steps[kStepCount][kPartCount];
    std::int32_t CurrentStep;
    std::int32_t StepCounter;
};

struct ZELPROCESSDATA {
    ZELPROCESSSCENE ZELScenes[kSceneCount];
};

// --- The layout, proved by the compiler -------------------------------------------------------

static_assert(sizeof(ZELMARKER) == 32);
static_assert(sizeof(ZELFIXTURETYPE) == 64);
static_assert(sizeof(ZELCOLOR) == 16);
static_assert(offsetof(ZELCOLOR, Cyan) == 8 && offsetof(ZELCOLOR, Lime) == 9 && offsetof(ZELCOLOR, Red) == 10);
static_assert(offsetof(ZELCOLOR, UV) == 15);
static_assert(sizeof(ZELFIXTURE) == 16);
static_assert(offsetof(ZELFIXTURE, FixtureType) == 13 && offsetof(ZELFIXTURE, Address) == 14);
static_assert(sizeof(ZELGROUP) == 80);
static_assert(sizeof(ZELCONFIG) == 448);
static_assert(offsetof(ZELCONFIG, PasswordAdmin) == 24 && offsetof(ZELCONFIG, PasswordExec) == 56);
static_assert(offsetof(ZELCONFIG, PhisicalOutputUniverses) == 88);
static_assert(offsetof(ZELCONFIG, ArtNetOutputUniverses) == 90 && offsetof(ZELCONFIG, _placeHolder) == 98);
static_assert(sizeof(ZELSCENEPART) == 20);
static_assert(offsetof(ZELSCENEPART, GroupsLow) == 8 && offsetof(ZELSCENEPART, Effect) == 10);
static_assert(offsetof(ZELSCENEPART, ColorTime) == 13 && offsetof(ZELSCENEPART, TotalPixelsChannel) == 19);
static_assert(sizeof(ZELSCENESTEP) == 122);
static_assert(offsetof(ZELSCENESTEP, StepTime) == 120 && offsetof(ZELSCENESTEP, PartCount) == 121);
static_assert(sizeof(ZELSCENE) == 1024);
static_assert(offsetof(ZELSCENE, Id) == 976 && offsetof(ZELSCENE, Name) == 977);
static_assert(offsetof(ZELSCENE, Reserved) == 995 && offsetof(ZELSCENE, StepFade) == 997);
static_assert(offsetof(ZELSCENE, StepCount) == 998 && offsetof(ZELSCENE, Spare) == 999);
static_assert(sizeof(ZELSCHEDULER) == 32);
static_assert(offsetof(ZELSCHEDULER, Day) == 23 && offsetof(ZELSCHEDULER, Scene) == 28);
static_assert(sizeof(ZELDATA) == kImageSize);
static_assert(offsetof(ZELDATA, ZELFixtureTypes) == 32);
static_assert(offsetof(ZELDATA, ZELColors) == 544);
static_assert(offsetof(ZELDATA, ZELFixtures) == 1568);
static_assert(offsetof(ZELDATA, ZELGroups) == 11808);
static_assert(offsetof(ZELDATA, ZELGroupNames) == 13088);
static_assert(offsetof(ZELDATA, ZELSchedulers) == 13344);
static_assert(offsetof(ZELDATA, ZELConfigs) == 15904);
static_assert(offsetof(ZELDATA, ZELScenes) == 16352);
static_assert(offsetof(ZELDATA, ZELEnd) == 131040);
static_assert(sizeof(ZELPROCESSPART) == 12);
static_assert(sizeof(ZELPROCESSSCENE) == 8 * 6 * 12 + 8);

// --- Pages --------------------------------------------------------------------------------------

constexpr int pageOfOffset(int offset) { return offset / kPageSize; }
constexpr int pageOffset(int page) { return page * kPageSize; }

// A run of pages, first to last, both included.
struct PageRange {
    int first;
    int last;
    constexpr int count() const { return last - first + 1; }
    constexpr bool contains(int page) const { return page >= first && page <= last; }
    friend constexpr bool operator==(const PageRange&, const PageRange&) = default;
};
// The pages that hold a byte range of the image.
constexpr PageRange pagesOf(int offset, int size) { return {pageOfOffset(offset), pageOfOffset(offset + size - 1)}; }

// The pages of each table: what an edit of it may touch, and so what its send-back covers.
constexpr PageRange kWholeImagePages{0, kLastPage};
constexpr PageRange kFixtureTypePages =
    pagesOf(int(offsetof(ZELDATA, ZELFixtureTypes)), int(sizeof(ZELDATA::ZELFixtureTypes)));
constexpr PageRange kColorPages = pagesOf(int(offsetof(ZELDATA, ZELColors)), int(sizeof(ZELDATA::ZELColors)));
constexpr PageRange kFixturePages = pagesOf(int(offsetof(ZELDATA, ZELFixtures)), int(sizeof(ZELDATA::ZELFixtures)));
// The members and the names of the groups, which are edited together.
constexpr PageRange kGroupPages = {
    pageOfOffset(int(offsetof(ZELDATA, ZELGroups))),
    pageOfOffset(int(offsetof(ZELDATA, ZELGroupNames) + sizeof(ZELDATA::ZELGroupNames)) - 1)};
constexpr PageRange kSchedulerPages =
    pagesOf(int(offsetof(ZELDATA, ZELSchedulers)), int(sizeof(ZELDATA::ZELSchedulers)));
// The device settings: name, passwords, DMX and Art-Net outputs.
constexpr PageRange kSettingsPages = pagesOf(int(offsetof(ZELDATA, ZELConfigs)), int(sizeof(ZELCONFIG)));
constexpr PageRange scenePages(int slot) {
    return pagesOf(int(offsetof(ZELDATA, ZELScenes)) + slot * int(sizeof(ZELSCENE)), int(sizeof(ZELSCENE)));
}
// The fixtures of the slots first to last.
constexpr PageRange fixturePages(int first, int last) {
    return {pageOfOffset(int(offsetof(ZELDATA, ZELFixtures)) + first * int(sizeof(ZELFIXTURE))),
            pageOfOffset(int(offsetof(ZELDATA, ZELFixtures)) + (last + 1) * int(sizeof(ZELFIXTURE)) - 1)};
}

// --- Fixture addresses --------------------------------------------------------------------------

// The 1-based absolute DMX channel (universe * 512 + channel), stored low byte first.
inline int fixtureAddress(const ZELFIXTURE& f) { return f.Address[0] | (f.Address[1] << 8); }
inline void setFixtureAddress(ZELFIXTURE& f, int address) {
    f.Address[0] = static_cast<Byte>(address & 0xFF);
    f.Address[1] = static_cast<Byte>((address >> 8) & 0xFF);
}

struct DmxChannel {
    int universe; // 0 to 7
    int channel;  // 1 to 512
    friend bool operator==(const DmxChannel&, const DmxChannel&) = default;
};
constexpr int encodeAddress(int universe, int channel) { return universe * kChannelsPerUniverse + channel; }
constexpr DmxChannel decodeAddress(int address) {
    return {(address - 1) / kChannelsPerUniverse, (address - 1) % kChannelsPerUniverse + 1};
}

// --- Free slots ---------------------------------------------------------------------------------

inline bool isUsed(const ZELFIXTURETYPE& t) { return t.ChannelCount != 0; }
inline bool isUsed(const ZELCOLOR& c) { return c.Name[0] != 0; }
inline bool isUsed(const ZELFIXTURE& f) { return f.Name[0] != 0; }
inline bool isUsed(const ZELSCHEDULER& s) { return s.Name[0] != 0; }
inline bool isUsed(const ZELSCENE& s) { return s.Name[0] != 0; }

// Lowest free slot of a table, or -1 when it is full.
template <typename Record, int N>
int firstFreeSlot(const Record (&table)[N]) {
    for (int i = 0; i < N; ++i)
        if (!isUsed(table[i]))
            return i;
    return -1;
}

template <typename Record, int N>
int usedCount(const Record (&table)[N]) {
    int n = 0;
    for (const Record& r : table)
        n += isUsed(r) ? 1 : 0;
    return n;
}

// --- Group membership ---------------------------------------------------------------------------

inline bool isMember(const ZELGROUP& g, int fixture) { return (g.Members[fixture / 8] >> (fixture % 8)) & 1; }
inline void setMember(ZELGROUP& g, int fixture, bool member) {
    const Byte bit = static_cast<Byte>(1u << (fixture % 8));
    if (member)
        g.Members[fixture / 8] |= bit;
    else
        g.Members[fixture / 8] &= static_cast<Byte>(~bit);
}

// A scene part paints group g when bit g of GroupsHigh:GroupsLow is set.
inline bool partPaintsGroup(const ZELSCENEPART& p, int group) {
    return group < 8 ? (p.GroupsLow >> group) & 1 : (p.GroupsHigh >> (group - 8)) & 1;
}

// --- Passwords ----------------------------------------------------------------------------------

// Whose passwords a restored image carries: by default the unit keeps its own, so that a restore
// never opens a unit with the passwords some file happened to carry.
enum class TRestorePasswords { KeepUnits, FromImage };

// The password page: both digests of the settings block lie on it.
constexpr int kPasswordPage = pageOfOffset(int(offsetof(ZELDATA, ZELConfigs) + offsetof(ZELCONFIG, PasswordAdmin)));
static_assert(kPasswordPage == pageOfOffset(int(offsetof(ZELDATA, ZELConfigs) + offsetof(ZELCONFIG, PasswordExec) +
                                                kPasswordDigestWidth - 1)));

inline void copyPasswords(const ZELDATA& from, ZELDATA& to) {
    std::memcpy(to.ZELConfigs.PasswordAdmin, from.ZELConfigs.PasswordAdmin, kPasswordDigestWidth);
    std::memcpy(to.ZELConfigs.PasswordExec, from.ZELConfigs.PasswordExec, kPasswordDigestWidth);
}

} // namespace zel
