#pragma once
// A box: an ordered collection of records of one type persisted as an append-only file of
// frames, its records kept in memory or read from the file on each read (see Residence). Order
// is ascending key order, i.e. the order in which records were first added. Every write appends
// whole frames in one write call, so after a crash a record is either wholly in the file or cut
// off by the checksum test on the next opening.
#include "data/local/box/file_lock.h"
#include "data/local/box/frame.h"
#include "data/local/box/type_registry.h"

#include <QFile>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <typeindex>
#include <vector>

namespace pos::box {

// A box that cannot be opened, read or written.
class BoxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another process holds the box open.
class BoxLockedError : public BoxError {
public:
    using BoxError::BoxError;
};

// The box's content cannot be read (a value of no known kind, of another type, cut short inside
// a record, nested too deep). Only this makes the store recreate a box; any other BoxError is a
// failure of the disk or the system and leaves the files as they are.
class BoxDamagedError : public BoxError {
public:
    using BoxError::BoxError;
};

// The three files of a box named `name` (lower-cased) in `directory`.
struct BoxFiles {
    QString content;
    QString lock;
    QString compaction;
    static BoxFiles of(const QString& directory, const QString& name);
};

// Compaction rule: more than kCompactionMinObsolete obsolete entries that are more than
// kCompactionRatio of the live ones.
inline constexpr int kCompactionMinObsolete = 60;
inline constexpr double kCompactionRatio = 0.15;

// Where a box's records are between reads.
enum class Residence {
    // Decoded once at opening and kept: a read costs a copy.
    memory,
    // Only each record's place in the file is kept; every read decodes it from the file. For
    // boxes that are only ever read whole into something that holds them anyway (the catalogue
    // cache), so that the records are not held twice.
    disk,
};

// What the opening reads of each record (the frames' lengths and checksums are checked either way).
enum class OpeningCheck {
    // Every record is decoded: one that its type cannot read fails the opening.
    decode,
    // Every record's shape is walked without building it (type bytes, byte counts, nesting, the
    // box's type): a record cut short or naming a type nobody registered still fails the opening,
    // at a fraction of the cost; what only the record's reader can judge (a field of the wrong
    // kind) fails the read that meets it. For a box that reads from its file (Residence::disk);
    // one that keeps its records decodes them anyway.
    shape,
    // Every record is decoded; one that does not read (of another type, a value nested too deep,
    // a field of the wrong kind inside a whole frame) is left out and logged, and the others are
    // kept. The file stays as it is until the box is next rewritten. For a small box of records
    // that each stand on their own (the printers).
    decodeKeepingReadable,
};

// What an opening does when the box's lock file cannot be written (a full disk, a read-only
// folder): fail, or open the content to read only, every write then failing with BoxError.
enum class WhenUnwritable { fail, readOnly };

class BoxBase {
public:
    BoxBase(QString name, QString directory, const TypeRegistry& registry, std::type_index valueType,
            Residence residence = Residence::memory, OpeningCheck check = OpeningCheck::decode,
            WhenUnwritable unwritable = WhenUnwritable::fail);
    virtual ~BoxBase();
    BoxBase(const BoxBase&) = delete;
    BoxBase& operator=(const BoxBase&) = delete;

    // Reads the file (cutting a damaged tail) and takes the lock. Throws BoxDamagedError when
    // the content cannot be read, BoxLockedError when another process holds the box, else
    // BoxError.
    void open();
    void close();
    bool isOpen() const { return file_.isOpen(); }
    // Open to read only: its lock file could not be written (see WhenUnwritable).
    bool isReadOnly() const { return readOnly_; }
    // Records the opening left out because they did not read (OpeningCheck::decodeKeepingReadable).
    int unreadableRecords() const { return unreadable_; }

    const QString& name() const { return name_; }
    const BoxFiles& files() const { return files_; }
    int length() const { return int(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }
    std::vector<Key> keys() const;
    bool containsKey(const Key& key) const { return entries_.count(key) != 0; }
    int obsoleteEntries() const { return obsolete_; }

    // Removes every record: the file becomes empty and the next record gets key 0 again.
    void clear();
    // Whether writes wait until their bytes are on the disk (on by default; off only to measure
    // what the waiting costs).
    void setSyncWrites(bool on) { syncWrites_ = on; }
    bool syncWrites() const { return syncWrites_; }
    // Rewrites the file with one frame per live record.
    void compact();
    void deleteKey(const Key& key);
    void deleteAt(int index);
    void deleteAll(const std::vector<Key>& keys);

    // Field `number` of every live record, in order (null where a record lacks it), read without
    // building the records: for a box of records stored as numbered fields whose readers
    // build them from those fields (FieldMap). Each frame is checked as a read of its record
    // checks it.
    std::vector<Value> fieldOfEach(quint8 number) const;

protected:
    // Each hands `use` a value of its own (a copy of the kept one, or one just decoded), which
    // it may move out of. When the box reads from its file, a failed read throws BoxError, and
    // a record that no longer reads as it did at opening BoxDamagedError.
    using ValueUse = std::function<void(Value&&)>;
    // Every live record, in order.
    void forEachValue(const ValueUse& use) const;
    // Every live record with its position; `use` may run on several threads at once (a large
    // box read from its file), once for each position.
    using IndexedValueUse = std::function<void(std::size_t, Value&&)>;
    void forEachValueAt(const IndexedValueUse& use) const;
    // From this many frames on, a box decodes its frames on several threads.
    static constexpr std::size_t kFramesPerPart = 1000;
    // The record under `key` / at `index`; false when there is none.
    bool withValue(const Key& key, const ValueUse& use) const;
    bool withValueAt(int index, const ValueUse& use) const;
    // The records at `positions` (each 0 .. length - 1, in any order), each read on its own:
    // `use` is given the place in `positions` and that record's value. Throws BoxError for a
    // position outside the box.
    void forValuesAt(const std::vector<std::uint32_t>& positions, const IndexedValueUse& use) const;
    // Appends the frames of (key, value or deletion) pairs in one write; then compacts when due.
    void writeFrames(const std::vector<std::pair<Key, const Value*>>& frames);
    // Replaces the whole content by `values` under keys 0, 1, ... (as clear then add would),
    // written aside and renamed over the file, so that until the new content is wholly on disk
    // the old one stays, in memory and in the file.
    void replaceAllValues(std::vector<Value> values);
    // The key the next added record gets; taken only when its frame has been written.
    quint32 nextKey() const;
    Key keyAt(int index) const;

private:
    struct Entry {
        Value value;  // null when the box reads from its file
        qint64 offset = 0;
        quint32 length = 0;
    };
    // Hands `use` the value of `entry`; `file` holds the whole file when it was read for many
    // entries at once (empty: the frame is read on its own).
    void hand(const Key& key, const Entry& entry, const ValueUse& use, const QByteArray& file = {}) const;
    // What an entry keeps of its value.
    Value kept(Value&& value) const { return residence_ == Residence::memory ? std::move(value) : Value(); }
    Value keptCopy(const Value& value) const { return residence_ == Residence::memory ? value : Value(); }
    void ensureOpen() const;
    // As ensureOpen, and the box takes writes.
    void ensureWritable() const;
    QByteArray wholeFile() const;
    void readAll();
    void maybeCompact();
    // Writes `bytes` to the compaction copy, moves it over the content file and reopens it;
    // `onReplaced` brings the memory in line as soon as the file has been replaced.
    void swapInContent(const QByteArray& bytes, const std::function<void()>& onReplaced);

    QString name_;
    BoxFiles files_;
    const TypeRegistry& registry_;
    std::type_index valueType_;
    Residence residence_;
    OpeningCheck check_;
    WhenUnwritable unwritable_;
    bool readOnly_ = false;
    int unreadable_ = 0;
    std::map<Key, Entry> entries_;
    // Reads of a box that keeps no values move its position; every write seeks first.
    mutable QFile file_;
    FileLock lock_;
    qint64 size_ = 0;
    std::optional<quint32> highestKey_;
    int obsolete_ = 0;
    bool syncWrites_ = true;
};

template <class T>
class Box : public BoxBase {
public:
    Box(QString name, QString directory, const TypeRegistry& registry, Residence residence = Residence::memory,
        OpeningCheck check = OpeningCheck::decode, WhenUnwritable unwritable = WhenUnwritable::fail)
        : BoxBase(std::move(name), std::move(directory), registry, std::type_index(typeid(T)), residence, check, unwritable) {}

    std::vector<T> values() const {
        std::vector<T> out(static_cast<std::size_t>(length()));
        forEachValueAt([&](std::size_t i, Value&& v) { out[i] = v.takeRecord<T>(); });
        return out;
    }
    std::optional<T> get(const Key& key) const {
        std::optional<T> out;
        withValue(key, [&](Value&& v) { out = v.takeRecord<T>(); });
        return out;
    }
    // The records at `positions`, in the order given (see forValuesAt).
    std::vector<T> valuesAt(const std::vector<std::uint32_t>& positions) const {
        std::vector<T> out(positions.size());
        forValuesAt(positions, [&](std::size_t i, Value&& v) { out[i] = v.takeRecord<T>(); });
        return out;
    }
    std::optional<T> getAt(int index) const {
        std::optional<T> out;
        withValueAt(index, [&](Value&& v) { out = v.takeRecord<T>(); });
        return out;
    }

    // Adds a record under the next integer key; returns the key.
    quint32 add(const T& value) { return addAll({value}).front(); }
    std::vector<quint32> addAll(const std::vector<T>& values) {
        std::vector<Value> stored;
        stored.reserve(values.size());
        for (const auto& v : values) stored.push_back(Value::record(v));
        std::vector<quint32> keys;
        std::vector<std::pair<Key, const Value*>> frames;
        quint32 key = nextKey();
        for (const auto& v : stored) {
            keys.push_back(key++);
            frames.emplace_back(keys.back(), &v);
        }
        if (!frames.empty()) writeFrames(frames);
        return keys;
    }
    // Replaces every record by `values`, in order; on failure the box keeps what it had.
    void replaceAll(const std::vector<T>& values) {
        std::vector<Value> stored;
        stored.reserve(values.size());
        for (const auto& v : values) stored.push_back(Value::record(v));
        replaceAllValues(std::move(stored));
    }
    void put(const Key& key, const T& value) {
        const Value v = Value::record(value);
        writeFrames({{key, &v}});
    }
    // Replaces the record at a position (0 .. length - 1).
    void putAt(int index, const T& value) { put(keyAt(index), value); }
};

}  // namespace pos::box
