#include "data/local/box/box_store.h"
#include "fakes/log_capture.h"
#include "file_size_limit.h"
#include "test_records.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <tuple>

using namespace pos;
using namespace pos::box;
using namespace pos::box::test;

namespace {

const QString kBox = QStringLiteral("pos.note.v1");

Note note(qint64 seq, const QString& body = {}) { return Note{seq, body.isEmpty() ? QString::number(seq) : body, {}, {}, {}}; }

class BoxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        reopenStore();
    }
    void reopenStore() {
        store.reset();
        store = BoxStore::open(dir.path());
        registerTestAdapters(store->registry());
    }
    Box<Note>& box() { return store->openBox<Note>(kBox, residence); }
    std::vector<qint64> seqs() {
        std::vector<qint64> out;
        for (const auto& n : box().values()) out.push_back(n.seq);
        return out;
    }
    QByteArray contentBytes() {
        QFile f(store->filesOf(kBox).content);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    void writeContent(const QByteArray& bytes) {
        QFile f(store->filesOf(kBox).content);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray frameOf(quint32 key, const Note& n) {
        const Value v = Value::record(n);
        return encodeFrame(key, &v, &store->registry());
    }

    QTemporaryDir dir;
    std::unique_ptr<BoxStore> store;
    Residence residence = Residence::memory;
};

// Everything a box does holds alike whether it keeps its records or reads them from its file.
class BoxTest : public BoxFixture, public ::testing::WithParamInterface<Residence> {
protected:
    void SetUp() override {
        residence = GetParam();
        BoxFixture::SetUp();
    }
};

std::string residenceName(Residence r) { return r == Residence::memory ? "KeptInMemory" : "ReadFromTheFile"; }

TEST_P(BoxTest, FilesAreNamedAfterTheLowerCasedNameInTheDirectory) {
    const BoxFiles f = store->filesOf(QStringLiteral("Pos.Note.V1"));
    EXPECT_EQ(QDir::fromNativeSeparators(f.content), QDir(dir.path()).filePath(QStringLiteral("pos.note.v1.hive")));
    EXPECT_EQ(QDir::fromNativeSeparators(f.lock), QDir(dir.path()).filePath(QStringLiteral("pos.note.v1.lock")));
    EXPECT_EQ(QDir::fromNativeSeparators(f.compaction), QDir(dir.path()).filePath(QStringLiteral("pos.note.v1.hivec")));
}

TEST_P(BoxTest, KeepsInsertionOrderAcrossPutsDeletesAndReopening) {
    auto& b = box();
    EXPECT_EQ(b.addAll({note(1), note(2), note(3)}), (std::vector<quint32>{0, 1, 2}));
    b.putAt(1, note(20));
    b.deleteAt(0);
    EXPECT_EQ(b.add(note(4)), 3u);
    EXPECT_EQ(seqs(), (std::vector<qint64>{20, 3, 4}));
    EXPECT_EQ(b.get(quint32(1))->seq, 20);
    EXPECT_FALSE(b.get(quint32(0)).has_value());
    EXPECT_THROW(b.putAt(3, note(9)), std::out_of_range);

    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{20, 3, 4}));
    EXPECT_EQ(box().obsoleteEntries(), 2);
    // The highest key seen so far includes deleted ones.
    EXPECT_EQ(box().add(note(5)), 4u);
}

TEST_P(BoxTest, ClearEmptiesTheFileAndRestartsKeysAtZero) {
    auto& b = box();
    b.addAll({note(1), note(2)});
    b.clear();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(contentBytes().size(), 0);
    EXPECT_EQ(b.add(note(3)), 0u);
    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{3}));
}

TEST_P(BoxTest, FileHoldsOneFramePerWriteInOrder) {
    auto& b = box();
    b.add(note(1));
    b.put(quint32(0), note(2));
    b.deleteKey(quint32(0));
    b.deleteKey(quint32(7));  // not in the box: nothing written
    const QByteArray expected = frameOf(0, note(1)) + frameOf(0, note(2)) + encodeFrame(quint32(0), nullptr, &store->registry());
    EXPECT_EQ(contentBytes(), expected);
}

TEST_P(BoxTest, LockFileHoldsTheJsonAndKeepsASecondOpenerOut) {
    box().add(note(1));
    QFile lock(store->filesOf(kBox).lock);
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    EXPECT_EQ(lock.readAll(), QByteArray("{\"isolated\":false}"));

    auto other = BoxStore::open(dir.path());
    registerTestAdapters(other->registry());
    EXPECT_THROW(other->openBox<Note>(kBox, residence), BoxLockedError);
    // A box held elsewhere is never deleted to be recreated.
    EXPECT_THROW(other->openBoxOrRecreate<Note>(kBox, residence), BoxLockedError);
    EXPECT_EQ(seqs(), (std::vector<qint64>{1}));

    store->closeAll();
    EXPECT_FALSE(QFile::exists(store->filesOf(kBox).lock));
    EXPECT_EQ(other->openBox<Note>(kBox, residence).length(), 1);
}

struct DamageCase {
    const char* name;
    int cutBytes;         // bytes removed from the end of the last frame (0: none)
    int flipOffset;       // byte of the last frame to flip (-1: none)
    const char* trailer;  // extra bytes appended after the last frame
};

class DamagedTail : public BoxFixture, public ::testing::WithParamInterface<std::tuple<DamageCase, Residence>> {
protected:
    void SetUp() override {
        residence = std::get<1>(GetParam());
        BoxFixture::SetUp();
    }
};

TEST_P(DamagedTail, CutsBackToTheLastGoodFrameAndKeepsEverythingBefore) {
    const DamageCase& damage = std::get<0>(GetParam());
    const QByteArray good = frameOf(0, note(1)) + frameOf(1, note(2));
    QByteArray last = frameOf(2, note(3, QStringLiteral("third")));
    if (damage.cutBytes) last.chop(damage.cutBytes);
    if (damage.flipOffset >= 0) last[damage.flipOffset] = char(last[damage.flipOffset] ^ 0x01);
    writeContent(good + last + hex(damage.trailer));

    pos::test::LogCapture logs;
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2}));
    EXPECT_TRUE(logs.contains(QStringLiteral("Recovering corrupted box.")));
    EXPECT_EQ(contentBytes(), good);
    EXPECT_EQ(box().add(note(4)), 2u);
    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2, 4}));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedTail,
    ::testing::Combine(::testing::Values(DamageCase{"wrongChecksum", 0, 20, ""}, DamageCase{"truncatedFrame", 5, -1, ""},
                                         DamageCase{"threeStrayBytes", 3, -1, ""}, DamageCase{"lengthTooLarge", 0, 1, ""},
                                         DamageCase{"lengthBelowEight", 1 << 20, -1, "04000000 00000000"}),
                       ::testing::Values(Residence::memory, Residence::disk)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + residenceName(std::get<1>(info.param)); });

TEST_P(BoxTest, UnreadableRecordFailsTheOpeningAndRecreateStartsEmpty) {
    // A frame with a good checksum but a type byte (identifier 50) that no stored form has.
    const Value stray = Value::flag(true);
    QByteArray f = encodeFrame(quint32(0), &stray, &store->registry());
    f[9] = char(50 + 32);
    f.chop(4);
    const quint32 crc = crc32Of(f.constData(), f.size());
    f.append(reinterpret_cast<const char*>(&crc), 4);
    writeContent(frameOf(0, note(1)) + f);

    EXPECT_THROW(box(), BoxError);
    pos::test::LogCapture logs;
    auto& b = store->openBoxOrRecreate<Note>(kBox, residence);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(logs.count(pos::LogLevel::Error), 1);
    EXPECT_EQ(contentBytes().size(), 0);
}

TEST_P(BoxTest, CompactsRightAfterTheSixtyFirstReplacementOfAHundred) {
    auto& b = box();
    std::vector<Note> notes;
    for (int i = 0; i < 100; ++i) notes.push_back(note(i));
    b.addAll(notes);
    qint64 liveBytes = contentBytes().size();
    for (int i = 0; i < 60; ++i) {
        const Note replacement = note(1000 + i);
        liveBytes += frameOf(0, replacement).size() - frameOf(0, notes[i]).size();
        b.putAt(i, replacement);
    }
    EXPECT_EQ(b.obsoleteEntries(), 60);
    EXPECT_GT(contentBytes().size(), liveBytes);  // not compacted
    b.putAt(60, note(1060));
    liveBytes += frameOf(0, note(1060)).size() - frameOf(0, notes[60]).size();
    EXPECT_EQ(b.obsoleteEntries(), 0);
    EXPECT_EQ(contentBytes().size(), liveBytes);
    EXPECT_FALSE(QFile::exists(store->filesOf(kBox).compaction));

    const auto before = seqs();
    reopenStore();
    EXPECT_EQ(seqs(), before);
    EXPECT_EQ(box().length(), 100);
    EXPECT_EQ(box().add(note(7)), 100u);
}

TEST_P(BoxTest, DeletingEverythingCompactsAnEmptyBox) {
    auto& b = box();
    std::vector<Note> notes;
    for (int i = 0; i < 61; ++i) notes.push_back(note(i));
    b.addAll(notes);
    for (int i = 0; i < 61; ++i) b.deleteAt(0);
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(contentBytes().size(), 0);
}

TEST_P(BoxTest, RestoresACompactionCopyLeftAloneAndDropsOneBesideTheFile) {
    const QByteArray content = frameOf(0, note(1));
    const BoxFiles f = store->filesOf(kBox);
    {
        QFile c(f.compaction);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(content);
    }
    pos::test::LogCapture logs;
    EXPECT_EQ(seqs(), (std::vector<qint64>{1}));
    EXPECT_TRUE(logs.contains(QStringLiteral("Restoring compacted file.")));
    EXPECT_FALSE(QFile::exists(f.compaction));

    store->closeAll();
    {
        QFile c(f.compaction);
        ASSERT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(frameOf(0, note(99)));
    }
    EXPECT_EQ(seqs(), (std::vector<qint64>{1}));
    EXPECT_FALSE(QFile::exists(f.compaction));
}

TEST_P(BoxTest, DeleteFromDiskRemovesAllThreeFiles) {
    box().add(note(1));
    const BoxFiles f = store->filesOf(kBox);
    QFile c(f.compaction);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();
    EXPECT_TRUE(store->deleteBoxFromDisk(kBox));
    EXPECT_FALSE(store->isBoxOpen(kBox));
    for (const QString& p : {f.content, f.lock, f.compaction}) EXPECT_FALSE(QFile::exists(p)) << p.toStdString();
    EXPECT_TRUE(box().isEmpty());
}

TEST_P(BoxTest, ABoxOfAnotherTypeDoesNotOpen) {
    box().add(note(1));
    store->closeAll();
    EXPECT_THROW(store->openBox<Colour>(kBox), BoxError);
}

// A frame whose value is a note (type 0) of one field, `field` (its number and value bytes),
// with a good checksum: the damage is inside the value, not in the frame.
QByteArray noteFrameWithField(quint32 key, const QByteArray& field) {
    QByteArray f(4, '\0');
    f += '\0';
    char k[4];
    qToLittleEndian(key, k);
    f.append(k, 4);
    f += hex("20 01") + field;
    qToLittleEndian(quint32(f.size() + 4), f.data());
    char c[4];
    qToLittleEndian(crc32Of(f.constData(), f.size()), c);
    f.append(c, 4);
    return f;
}

QByteArray doubleBytes(double d) {
    quint64 bits;
    std::memcpy(&bits, &d, 8);
    char b[8];
    qToLittleEndian(bits, b);
    return QByteArray(b, 8);
}

TEST_P(BoxTest, ValuesThatCannotBeReadFailTheOpeningAsDamagedAndTheBoxIsRecreated) {
    QByteArray deepList;
    for (int i = 0; i < 10000; ++i) deepList += hex("0A 01000000");
    deepList += hex("00");
    struct Case {
        const char* name;
        QByteArray field;
    };
    const Case cases[] = {
        {"tags nested ten thousand lists deep", hex("03") + deepList},
        {"seq 1e300", hex("00 01") + doubleBytes(1e300)},
        {"seq -1e300 as a real", hex("00 02") + doubleBytes(-1e300)},
        {"seq NaN", hex("00 01") + doubleBytes(std::numeric_limits<double>::quiet_NaN())},
        {"seq infinity", hex("00 01") + doubleBytes(std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->closeAll();
        writeContent(frameOf(0, note(1)) + noteFrameWithField(1, c.field));
        EXPECT_THROW(box(), BoxDamagedError);
        pos::test::LogCapture logs;
        auto& b = store->openBoxOrRecreate<Note>(kBox, residence);
        EXPECT_TRUE(b.isEmpty());
        EXPECT_TRUE(logs.contains(QStringLiteral("Failed to open box 'pos.note.v1'"))) << logs.all().toStdString();
        EXPECT_EQ(contentBytes().size(), 0);
    }
    // A whole number that fits still reads.
    store->closeAll();
    writeContent(noteFrameWithField(0, hex("00 01") + doubleBytes(9007199254740992.0)));
    EXPECT_EQ(seqs(), (std::vector<qint64>{qint64(1) << 53}));
}

TEST_P(BoxTest, ReplaceAllWritesWhatClearThenAddWouldAndKeysRestartAtZero) {
    auto& b = box();
    b.addAll({note(1), note(2), note(3)});
    b.putAt(0, note(10));
    b.deleteAt(1);
    b.replaceAll({note(7), note(8)});
    EXPECT_EQ(seqs(), (std::vector<qint64>{7, 8}));
    EXPECT_EQ(contentBytes(), frameOf(0, note(7)) + frameOf(1, note(8)));
    EXPECT_EQ(b.obsoleteEntries(), 0);
    EXPECT_FALSE(QFile::exists(store->filesOf(kBox).compaction));
    EXPECT_EQ(b.add(note(9)), 2u);
    b.replaceAll({});
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(contentBytes().size(), 0);
    EXPECT_EQ(b.add(note(4)), 0u);
    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{4}));
}

TEST_P(BoxTest, AReplaceThatFailsHalfWayKeepsThePreviousRecordsAlsoAfterReopening) {
    auto& b = box();
    b.addAll({note(1), note(2), note(3)});
    const QByteArray before = contentBytes();
    std::vector<Note> bigger;
    for (int i = 0; i < 20; ++i) bigger.push_back(note(100 + i, QString(200, QChar(u'x'))));
    {
        // The disk fills up a little way into the new content.
        FileSizeLimit full(rlim_t(before.size() + 64));
        ASSERT_TRUE(full.active());
        EXPECT_THROW(b.replaceAll(bigger), BoxError);
    }
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2, 3}));
    EXPECT_EQ(contentBytes(), before);
    EXPECT_FALSE(QFile::exists(store->filesOf(kBox).compaction)) << "no half copy left behind";
    // The box goes on working where it was.
    EXPECT_EQ(b.add(note(4)), 3u);
    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2, 3, 4}));
    box().replaceAll(bigger);
    reopenStore();
    EXPECT_EQ(box().length(), 20);
}

TEST_P(BoxTest, AnAppendThatFailsHalfWayLeavesNoPartOfItInTheFile) {
    auto& b = box();
    b.addAll({note(1), note(2)});
    const QByteArray before = contentBytes();
    {
        FileSizeLimit full(rlim_t(before.size() + 10));
        ASSERT_TRUE(full.active());
        EXPECT_THROW(b.add(note(3, QString(500, QChar(u'y')))), BoxError);
    }
    EXPECT_EQ(contentBytes(), before);
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(b.add(note(3)), 2u);
    reopenStore();
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2, 3}));
}

TEST_P(BoxTest, AnOpeningThatFailsOnTheDiskLeavesTheFilesAlone) {
    box().addAll({note(1), note(2)});
    store->closeAll();
    const BoxFiles f = store->filesOf(kBox);
    const QByteArray before = contentBytes();
    // The lock file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkdir(f.lock));
    pos::test::LogCapture logs;
    try {
        store->openBoxOrRecreate<Note>(kBox, residence);
        ADD_FAILURE() << "the opening succeeded";
    } catch (const BoxDamagedError&) {
        ADD_FAILURE() << "a disk failure counted as damage";
    } catch (const BoxError&) {}
    EXPECT_FALSE(logs.contains(QStringLiteral("Failed to open box"))) << "nothing is recreated";
    EXPECT_EQ(contentBytes(), before);
    ASSERT_TRUE(QDir().rmdir(f.lock));
    EXPECT_EQ(seqs(), (std::vector<qint64>{1, 2}));
}

// Two holders of one lock file in this process conflict as two processes do (the lock belongs
// to the open file). The hooks run the other holder's steps between two system calls.
TEST_P(BoxTest, ReleasingALockLeavesNoMomentInWhichTwoHoldersCanLockTheBox) {
    const QString path = store->filesOf(kBox).lock;
    const QByteArray content("{\"isolated\":false}");
    bool elsewhere = false;
    struct Case {
        const char* name;
        bool contenderOpenedBeforeRelease;  // else: it comes while the release is under way
    };
    for (const Case c : {Case{"contender opened the file before the release", true},
                         Case{"contender comes in the middle of the release", false}}) {
        SCOPED_TRACE(c.name);
        FileLock first;
        FileLock contender;
        FileLock third;
        ASSERT_TRUE(first.acquire(path, content, elsewhere));
        bool contenderGot = false;
        if (c.contenderOpenedBeforeRelease) {
            contender.setStepHook([&](FileLock::Step s) {
                if (s == FileLock::Step::opened && first.isHeld()) first.release();
            });
            contenderGot = contender.acquire(path, content, elsewhere);
        } else {
            first.setStepHook([&](FileLock::Step s) {
                if (s == FileLock::Step::releaseMidway) contenderGot = contender.acquire(path, content, elsewhere);
            });
            first.release();
        }
        ASSERT_TRUE(contenderGot) << "the lock was free";
        // Whoever comes next must find the contender holding the box's lock file.
        EXPECT_FALSE(third.acquire(path, content, elsewhere)) << "two holders at once";
        EXPECT_TRUE(elsewhere);
        EXPECT_TRUE(QFile::exists(path));
        contender.release();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(third.acquire(path, content, elsewhere));
    }
}

class BoxReadFromTheFile : public BoxFixture {
protected:
    void SetUp() override {
        residence = Residence::disk;
        BoxFixture::SetUp();
    }
    // Overwrites bytes of the content file in place while the box has it open.
    void overwriteAt(qint64 offset, const QByteArray& bytes) {
        QFile f(store->filesOf(kBox).content);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
};

// Nothing of a record is kept but its place: a read hands out what the file holds there, and a
// place that no longer holds that record is an error, never another record read in its stead.
TEST_F(BoxReadFromTheFile, AReadHandsOutWhatTheFileHoldsAndARecordChangedUnderneathIsAnError) {
    const Note first = note(1, QStringLiteral("first"));
    const Note second = note(2, QStringLiteral("second"));
    const qint64 secondAt = frameOf(0, first).size();
    enum class Expect { reads, damaged, unreadable };
    struct Case {
        const char* name;
        std::function<void()> change;
        Expect expect;
        qint64 seqAfter;  // when it reads
    };
    const Case cases[] = {
        {"rewritten with another record of the same size",
         [&] { overwriteAt(secondAt, frameOf(1, note(3, QStringLiteral("secxnd")))); }, Expect::reads, 3},
        {"one byte flipped", [&] { overwriteAt(secondAt + 12, QByteArray(1, 'X')); }, Expect::damaged, 0},
        {"the same bytes under another key", [&] { overwriteAt(secondAt, frameOf(7, second)); }, Expect::damaged, 0},
        {"a deletion frame in its place", [&] { overwriteAt(secondAt, encodeFrame(quint32(1), nullptr, &store->registry())); },
         Expect::damaged, 0},
        {"the file cut short", [&] { ASSERT_TRUE(QFile::resize(store->filesOf(kBox).content, secondAt + 6)); },
         Expect::unreadable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->closeAll();
        writeContent(frameOf(0, first) + frameOf(1, second));
        auto& b = box();
        ASSERT_EQ(b.values(), (std::vector<Note>{first, second}));
        c.change();
        switch (c.expect) {
        case Expect::reads:
            EXPECT_EQ(b.get(quint32(1))->seq, c.seqAfter);
            EXPECT_EQ(b.values().back().seq, c.seqAfter);
            break;
        case Expect::damaged:
            EXPECT_THROW(b.get(quint32(1)), BoxDamagedError);
            EXPECT_THROW(b.getAt(1), BoxDamagedError);
            EXPECT_THROW(b.values(), BoxDamagedError);
            break;
        case Expect::unreadable:
            EXPECT_THROW(b.get(quint32(1)), BoxError);
            EXPECT_THROW(b.values(), BoxError);
            break;
        }
        // A record whose frame is intact still reads on its own.
        EXPECT_EQ(b.get(quint32(0)), first);
        EXPECT_EQ(b.length(), 2);
    }
}

// An opening that walks each record's shape instead of decoding it fails on what the shape
// shows, as a decoding one does: a record cut short, a type byte nobody registered, nesting past
// the limit, a value of another type. What only the record's reader judges (a field of the wrong
// kind) opens, and fails the read that meets it; the records around it read.
TEST_F(BoxReadFromTheFile, AnOpeningThatWalksTheShapeFailsOnWhatTheShapeShows) {
    QByteArray deepList;
    for (int i = 0; i < 10000; ++i) deepList += hex("0A 01000000");
    deepList += hex("00");
    const Value colour = Value::record(Colour::blue);
    struct Case {
        const char* name;
        QByteArray frame;
        bool opens;
    };
    const Case cases[] = {
        {"a field of no known type", noteFrameWithField(1, hex("03 0D")), false},
        {"a field cut short", noteFrameWithField(1, hex("00 01 0000")), false},
        {"tags nested ten thousand lists deep", noteFrameWithField(1, hex("03") + deepList), false},
        {"a colour in a box of notes", encodeFrame(quint32(1), &colour, &store->registry()), false},
        {"seq 1e300", noteFrameWithField(1, hex("00 01") + doubleBytes(1e300)), true},
        {"seq as a text", noteFrameWithField(1, hex("00 04 01000000 61")), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store->closeAll();
        writeContent(frameOf(0, note(1)) + c.frame + frameOf(2, note(3)));
        if (!c.opens) {
            EXPECT_THROW(store->openBox<Note>(kBox, Residence::disk, OpeningCheck::shape), BoxDamagedError);
            continue;
        }
        auto& b = store->openBox<Note>(kBox, Residence::disk, OpeningCheck::shape);
        EXPECT_EQ(b.length(), 3);
        EXPECT_EQ(b.get(quint32(0)), note(1));
        EXPECT_EQ(b.get(quint32(2)), note(3));
        EXPECT_THROW(b.get(quint32(1)), BoxDamagedError);
        EXPECT_THROW(b.values(), BoxDamagedError);
    }
}

INSTANTIATE_TEST_SUITE_P(Residences, BoxTest, ::testing::Values(Residence::memory, Residence::disk),
                         [](const auto& info) { return residenceName(info.param); });

// ---- crash safety: a child process writes until it is killed ----

const char* kCrashDirVar = "POS_BOX_CRASH_DIR";

QString payloadOf(qint64 seq) {
    // Sizes vary from a few bytes to ~200 KB so that kills land inside writes.
    const int size = int((seq * 7919) % 200000) + 1;
    return QString(size, QChar(u'a' + int(seq % 26)));
}

TEST(BoxCrashChild, WritesUntilKilled) {
    const QByteArray dir = qgetenv(kCrashDirVar);
    if (dir.isEmpty()) GTEST_SKIP() << "runs only as the child of BoxCrash";
    auto store = BoxStore::open(QString::fromLocal8Bit(dir));
    registerTestAdapters(store->registry());
    auto& b = store->openBox<Note>(kBox);
    qint64 seq = b.length();
    for (;;) {
        b.add(Note{seq, payloadOf(seq), seq % 2 == 0, {QString::number(seq)}, Colour::blue});
        ++seq;
        std::printf("ack %lld\n", static_cast<long long>(b.length()));
        std::fflush(stdout);
    }
}

TEST(BoxCrash, AKillMidWriteLosesAtMostTheRecordBeingWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto* rng = QRandomGenerator::global();
    for (int round = 0; round < 4; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCrashDirVar), dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=BoxCrashChild.WritesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Let it write a few records, then kill it at a random moment.
        QByteArray out;
        while (out.count("ack") < 3 && child.state() == QProcess::Running) {
            child.waitForReadyRead(10000);
            out += child.readAllStandardOutput();
        }
        QThread::usleep(rng->bounded(1000, 30000));
        child.kill();
        child.waitForFinished(10000);
        out += child.readAllStandardOutput();

        long long acked = 0;
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("ack ")) acked = line.mid(4).toLongLong();
        ASSERT_GT(acked, 0) << "round " << round;

        BoxStore store(dir.path());
        registerTestAdapters(store.registry());
        auto& b = store.openBox<Note>(kBox);
        const auto values = b.values();
        ASSERT_GE(qint64(values.size()), acked) << "round " << round;
        ASSERT_LE(qint64(values.size()), acked + 1) << "round " << round;
        for (qint64 i = 0; i < qint64(values.size()); ++i) {
            ASSERT_EQ(values[i].seq, i);
            ASSERT_EQ(values[i].body, payloadOf(i));
            ASSERT_EQ(values[i].tags, std::vector<QString>{QString::number(i)});
        }
    }
}

}  // namespace

namespace {

// A large box decodes its frames on several threads when it opens and when it is read whole:
// the records come back the same and in order, later frames of a key still win, deletions still
// count, and an unreadable record anywhere still fails the opening.
// One field of every record reads as the records themselves hold it (null where a record lacks
// it, every record null for a number no record has), on several threads for a large box; the
// records at given positions read in the order asked, and a position past the box is an error.
TEST_P(BoxTest, OneFieldOfEveryRecordAndTheRecordsAtPositionsReadAsTheRecordsHoldThem) {
    std::vector<Note> notes;
    for (int i = 0; i < 1500; ++i) {
        Note n = note(i, QStringLiteral("body %1").arg(i));
        if (i % 3 == 0) n.pinned = i % 2 == 0;
        notes.push_back(n);
    }
    auto& b = box();
    b.replaceAll(notes);
    b.putAt(7, note(7007, QStringLiteral("changed")));
    b.deleteAt(0);
    const std::vector<Note> held = b.values();
    ASSERT_EQ(held.size(), notes.size() - 1);
    const std::vector<Value> bodies = b.fieldOfEach(1);
    const std::vector<Value> pinned = b.fieldOfEach(2);
    const std::vector<Value> unknown = b.fieldOfEach(9);
    ASSERT_EQ(bodies.size(), held.size());
    ASSERT_EQ(pinned.size(), held.size());
    ASSERT_EQ(unknown.size(), held.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        ASSERT_EQ(bodies[i].toText(), held[i].body) << i;
        ASSERT_EQ(pinned[i].isNull(), !held[i].pinned.has_value()) << i;
        if (held[i].pinned) {
            ASSERT_EQ(pinned[i].toFlag(), *held[i].pinned) << i;
        }
        ASSERT_TRUE(unknown[i].isNull()) << i;
    }
    EXPECT_EQ(bodies[6].toText(), QStringLiteral("changed"));
    EXPECT_EQ(b.valuesAt({1200, 6, 0}), (std::vector<Note>{held[1200], held[6], held[0]}));
    EXPECT_THROW(b.valuesAt({std::uint32_t(held.size())}), BoxError);
}

TEST_P(BoxTest, ALargeBoxReadsWholeInOrderAndAnUnreadableRecordAnywhereFailsTheOpening) {
    constexpr int kNotes = 6000;
    {
        std::vector<Note> notes;
        for (int i = 0; i < kNotes; ++i) notes.push_back(note(i));
        auto& b = box();
        b.replaceAll(notes);
        b.putAt(10, note(100010));
        b.deleteAt(kNotes - 1);
        b.add(note(200000));
    }
    std::vector<qint64> expected;
    for (int i = 0; i < kNotes - 1; ++i) expected.push_back(i == 10 ? 100010 : i);
    expected.push_back(200000);
    EXPECT_EQ(seqs(), expected);
    reopenStore();
    EXPECT_EQ(seqs(), expected);
    EXPECT_EQ(box().obsoleteEntries(), 2);

    // The same kind of stray frame as above, once in the middle of a large box and once at its end.
    const Value stray = Value::flag(true);
    QByteArray unreadable = encodeFrame(quint32(0), &stray, &store->registry());
    unreadable[9] = char(50 + 32);
    unreadable.chop(4);
    const quint32 crc = crc32Of(unreadable.constData(), unreadable.size());
    unreadable.append(reinterpret_cast<const char*>(&crc), 4);
    for (const int at : {kNotes / 2, kNotes}) {
        SCOPED_TRACE(at);
        store->closeAll();
        QByteArray content;
        for (int i = 0; i < kNotes; ++i) {
            if (i == at) content += unreadable;
            content += frameOf(quint32(i), note(i));
        }
        if (at == kNotes) content += unreadable;
        writeContent(content);
        EXPECT_THROW(box(), BoxDamagedError);
        pos::test::LogCapture logs;
        auto& b = store->openBoxOrRecreate<Note>(kBox, residence);
        EXPECT_TRUE(b.isEmpty());
        EXPECT_EQ(contentBytes().size(), 0);
    }
}

// A large box checks its frames' checksums on several threads: the file still ends at the first
// frame that fails its own, and a frame after it that no type can read is never looked at.
TEST_P(BoxTest, ALargeBoxEndsAtItsFirstBadChecksumAndReadsNothingBeyondIt) {
    constexpr int kNotes = 6000;
    constexpr int kBad = 4000;
    const Value stray = Value::flag(true);
    QByteArray unreadable = encodeFrame(quint32(kNotes), &stray, &store->registry());
    unreadable[9] = char(50 + 32);
    unreadable.chop(4);
    const quint32 crc = crc32Of(unreadable.constData(), unreadable.size());
    unreadable.append(reinterpret_cast<const char*>(&crc), 4);
    QByteArray content;
    qint64 badAt = 0;
    for (int i = 0; i < kNotes; ++i) {
        QByteArray frame = frameOf(quint32(i), note(i));
        if (i == kBad) {
            badAt = content.size();
            frame[frame.size() - 1] = char(frame[frame.size() - 1] ^ 0x01);
        }
        content += frame;
    }
    writeContent(content + unreadable);
    pos::test::LogCapture logs;
    std::vector<qint64> expected;
    for (int i = 0; i < kBad; ++i) expected.push_back(i);
    EXPECT_EQ(seqs(), expected);
    EXPECT_TRUE(logs.contains(QStringLiteral("Recovering corrupted box.")));
    EXPECT_EQ(contentBytes().size(), badAt);
}

}  // namespace
