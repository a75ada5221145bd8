/*
 * Declares the QtTest classes of this suite. Each private slot is one test function that QTest
 * runs in declaration order. A slot ending in _data supplies the rows for the slot with the same
 * name without the suffix. The classes cover the packet holder, command builders, the ring buffer,
 * the packet cutter, the command router, the rules for a unit's fixed network settings, and
 * TestCloudZelId's rule.
 */
#pragma once

#include <QObject>

class TestPacket : public QObject {
    Q_OBJECT
private slots:
    void newHolderHasFrameAndZeros();
    void holderCopiesAreDeep();
    void pageNumberIsLittleEndian_data();
    void pageNumberIsLittleEndian();
};

class TestCommandBuilders : public QObject {
    Q_OBJECT
private slots:
    void eachCommandWritesOnlyItsFields_data();
    void eachCommandWritesOnlyItsFields();
    void commandAfterPageRequestKeepsStaleFields();
    void passwordDigestInData();
    void sendPageNeedsExactly128Bytes();
    void greetingGivesIdentityToEveryLaterPacket();
    void relayAnswerKeepsUnitId();
};

class TestRingBuffer : public QObject {
    Q_OBJECT
private slots:
    void firstByteGoesIntoSlotOne();
    void emptyBufferPullsZero();
    void getByteOutsideStoredBytesIsZero_data();
    void getByteOutsideStoredBytesIsZero();
    void fullBufferDropsBytes();
    void indicesWrapAtCapacity();
    void keepsOrderAcrossWrap();
};

class TestPacketCutter : public QObject {
    Q_OBJECT
private slots:
    void cutsStream_data();
    void cutsStream();
    void packetSplitOverBlocksIsCutOnceComplete();
    void oversizedBlockIsTakenInRounds();
    void garbageFilledBufferDrainsItself();
    void anySplitYieldsTheSamePackets();
    void clearForgetsPartialPacket();
};

class TestCommandRouter : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs init before and cleanup after each test function of this class, so each test
    // starts from the same state.
    void init();
    void cleanup();
    void startsEmpty();
    void loginAnswers_data();
    void loginAnswers();
    void lastLoginAnswerWins();
    void statusFieldByField();
    void dhcpFromAnyNonZeroByte_data();
    void dhcpFromAnyNonZeroByte();
    void unchangedStatusLeavesChangeMarkUntouched();
    void changedClockMarksStatusChanged_data();
    void changedClockMarksStatusChanged();
    void pagePacket();
    void secondPageOverwritesFirst();
    void pageAnswers();
    void otherCodesOnlyRefreshLastStatusReceived_data();
    void otherCodesOnlyRefreshLastStatusReceived();
};

// The rules a unit's fixed network settings must meet before they are sent.
class TestUnitNetRules : public QObject {
    Q_OBJECT
private slots:
    void settings_data();
    void settings();
    void problemTextsNameTheValues();
};

class TestCloudZelId : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
};
