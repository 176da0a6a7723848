#include "data/local/box/box.h"

#include "common/core/off_thread.h"
#include "common/core/text_pool.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pos::box {

namespace {
const QByteArray kLockContent = QByteArrayLiteral("{\"isolated\":false}");
const QString kContentExt = QStringLiteral(".hive");
const QString kLockExt = QStringLiteral(".lock");
const QString kCompactionExt = QStringLiteral(".hivec");

std::string text(const QString& s) { return s.toStdString(); }

// Replaces `to` by `from` in one step (a crash leaves either file whole).
bool replaceFile(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()), ec);
    return !ec;
}
}  // namespace

BoxFiles BoxFiles::of(const QString& directory, const QString& name) {
    const QDir dir(directory);
    const QString base = name.toLower();
    return {QDir::toNativeSeparators(dir.filePath(base + kContentExt)), QDir::toNativeSeparators(dir.filePath(base + kLockExt)),
            QDir::toNativeSeparators(dir.filePath(base + kCompactionExt))};
}

BoxBase::BoxBase(QString name, QString directory, const TypeRegistry& registry, std::type_index valueType, Residence residence,
                 OpeningCheck check, WhenUnwritable unwritable)
    : name_(name.toLower()),
      files_(BoxFiles::of(directory, name)),
      registry_(registry),
      valueType_(valueType),
      residence_(residence),
      check_(residence == Residence::disk || check != OpeningCheck::shape ? check : OpeningCheck::decode),
      unwritable_(unwritable) {}

BoxBase::~BoxBase() { close(); }

void BoxBase::open() {
    if (isOpen()) return;
    bool heldElsewhere = false;
    readOnly_ = false;
    if (!lock_.acquire(files_.lock, kLockContent, heldElsewhere)) {
        if (heldElsewhere) throw BoxLockedError("box '" + text(name_) + "' is open in another process");
        if (unwritable_ != WhenUnwritable::readOnly) throw BoxError("cannot write the lock file of box '" + text(name_) + "'");
        // What the box holds is still there to read; nothing is written without the lock.
        logger(lcBox()).w(QStringLiteral("[Box] Cannot write the lock file of box '%1': it is open to read only").arg(name_));
        readOnly_ = true;
    }
    try {
        const bool hasContent = QFileInfo::exists(files_.content);
        const bool hasCompaction = QFileInfo::exists(files_.compaction);
        QString content = files_.content;
        if (hasCompaction && !hasContent && readOnly_) {
            content = files_.compaction;  // the compaction reached the disk whole; it cannot be renamed now
        } else if (hasCompaction && !hasContent) {
            logger(lcBox()).i(QStringLiteral("[Box] Restoring compacted file."));
            if (!replaceFile(files_.compaction, files_.content))
                throw BoxError("cannot restore the compacted file of box '" + text(name_) + "'");
        } else if (hasCompaction && !readOnly_) {
            // The compaction never reached its rename: the content file is still complete.
            QFile::remove(files_.compaction);
        }
        file_.setFileName(content);
        const QIODevice::OpenMode mode = readOnly_ ? QIODevice::ReadOnly : QIODevice::ReadWrite | QIODevice::Unbuffered;
        if (!file_.open(mode))
            throw BoxError("cannot open the file of box '" + text(name_) + "': " + text(file_.errorString()));
        readAll();
    } catch (...) {
        entries_.clear();
        if (file_.isOpen()) file_.close();
        lock_.release();
        throw;
    }
}

void BoxBase::readAll() {
    entries_.clear();
    highestKey_.reset();
    obsolete_ = 0;
    const QByteArray data = file_.readAll();
    // The frames up to the first broken one (where the file ends for us): their lengths one
    // after the other, then their checksums, a large box's on several threads.
    std::vector<std::pair<qsizetype, quint32>> spans;
    qsizetype offset = 0;
    bool broken = false;
    for (;;) {
        quint32 length = 0;
        const FrameCheck check = checkFrameLength(data, offset, length);
        if (check == FrameCheck::end) break;
        if (check == FrameCheck::broken) {
            broken = true;
            break;
        }
        spans.emplace_back(offset, length);
        offset += length;
    }
    std::vector<char> holds(spans.size(), 0);
    offthread::inParallel(spans.size(), kFramesPerPart, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            holds[i] = frameChecksumHolds(data.constData() + spans[i].first, spans[i].second);
    });
    if (const auto bad = std::find(holds.begin(), holds.end(), 0); bad != holds.end()) {
        const std::size_t first = std::size_t(bad - holds.begin());
        offset = spans[first].first;
        spans.resize(first);
        broken = true;
    }
    // Every record is decoded (or, for a box that reads from its file, walked) here, so that a
    // box that cannot be read fails its opening (and is recreated) rather than a later read. The
    // frames are independent: a large box takes them on several threads; the earliest failing
    // frame is the one reported.
    std::vector<DecodedFrame> frames(spans.size());
    std::vector<char> leftOut(spans.size(), 0);  // decodeKeepingReadable: records that did not read
    const TypeAdapterBase* own = registry_.byType(valueType_);
    const int ownId = own ? own->typeId() : -2;
    offthread::inParallel(spans.size(), kFramesPerPart, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            DecodedFrame& frame = frames[i];
            const char* at = data.constData() + spans[i].first;
            bool ofItsType = true;
            try {
                if (check_ == OpeningCheck::shape) {
                    FrameShape shape = inspectFrame(at, spans[i].second, &registry_);
                    frame.key = std::move(shape.key);
                    if (!shape.deletion) {
                        frame.value.emplace();
                        ofItsType = shape.typeId == ownId;
                    }
                } else {
                    frame = decodeFrame(at, spans[i].second, &registry_);
                    if (frame.value) {
                        const auto* record = std::get_if<RecordValue>(&frame.value->data());
                        ofItsType = record && record->type == valueType_;
                        if (residence_ == Residence::disk) frame.value = Value();
                    }
                }
            } catch (const std::exception& e) {
                if (check_ != OpeningCheck::decodeKeepingReadable)
                    throw BoxDamagedError("unreadable record in box '" + text(name_) + "': " + e.what());
                leftOut[i] = 1;
                continue;
            }
            if (!ofItsType && check_ == OpeningCheck::decodeKeepingReadable) {
                leftOut[i] = 1;
                continue;
            }
            if (!ofItsType) throw BoxDamagedError("box '" + text(name_) + "' holds a value of another type");
        }
    });
    if (broken) {
        logger(lcBox()).w(QStringLiteral("[Box] Recovering corrupted box."));
        // A box open to read only keeps its file as it is; the damaged end is only left unread.
        if (!readOnly_ && !file_.resize(offset)) throw BoxError("cannot cut the damaged end of box '" + text(name_) + "'");
    }
    unreadable_ = int(std::count(leftOut.begin(), leftOut.end(), 1));
    if (unreadable_ > 0)
        logger(lcBox()).w(QStringLiteral("[Box] %1 records of box '%2' do not read; they are left out").arg(unreadable_).arg(name_));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (leftOut[i]) {
            ++obsolete_;  // gone with the next rewrite
            continue;
        }
        DecodedFrame& frame = frames[i];
        const auto [at, length] = spans[i];
        if (const auto* k = std::get_if<quint32>(&frame.key))
            if (!highestKey_ || *k > *highestKey_) highestKey_ = *k;
        auto it = entries_.find(frame.key);
        if (frame.value) {
            if (it != entries_.end()) {
                ++obsolete_;
                it->second = Entry{kept(std::move(*frame.value)), at, length};
            } else {
                entries_.emplace(frame.key, Entry{kept(std::move(*frame.value)), at, length});
            }
        } else {
            ++obsolete_;
            if (it != entries_.end()) entries_.erase(it);
        }
    }
    size_ = readOnly_ ? offset : file_.size();
}

void BoxBase::close() {
    if (file_.isOpen()) file_.close();
    lock_.release();
    entries_.clear();
}

void BoxBase::ensureOpen() const {
    if (!file_.isOpen()) throw BoxError("box '" + text(name_) + "' is not open");
}

void BoxBase::ensureWritable() const {
    ensureOpen();
    if (readOnly_)
        throw BoxError("box '" + text(name_) +
                       "' cannot be written: its folder takes no writes (a full disk or a read-only folder); nothing was saved");
}

std::vector<Key> BoxBase::keys() const {
    std::vector<Key> out;
    out.reserve(entries_.size());
    for (const auto& [k, e] : entries_) out.push_back(k);
    return out;
}

void BoxBase::hand(const Key& key, const Entry& entry, const ValueUse& use, const QByteArray& file) const {
    if (residence_ == Residence::memory) {
        use(Value(entry.value));
        return;
    }
    QByteArray own;
    qsizetype at = qsizetype(entry.offset);
    if (file.isEmpty()) {
        if (!file_.seek(entry.offset)) throw BoxError("cannot read box '" + text(name_) + "': " + text(file_.errorString()));
        own = file_.read(entry.length);
        if (own.size() != qsizetype(entry.length))
            throw BoxError("cannot read box '" + text(name_) + "': " + text(file_.errorString()));
        at = 0;
    }
    const QByteArray& bytes = file.isEmpty() ? own : file;
    // The file is ours while the box is open; a record that no longer reads as it did at the
    // opening was changed underneath, and is reported rather than read as something else.
    quint32 length = 0;
    if (checkFrame(bytes, at, length) != FrameCheck::good || length != entry.length)
        throw BoxDamagedError("box '" + text(name_) + "' changed on the disk while open");
    DecodedFrame frame;
    try {
        frame = decodeFrame(bytes.constData() + at, length, &registry_);
    } catch (const std::exception& e) {
        throw BoxDamagedError("unreadable record in box '" + text(name_) + "': " + e.what());
    }
    const auto* record = frame.value ? std::get_if<RecordValue>(&frame.value->data()) : nullptr;
    if (frame.key != key || !record || record->type != valueType_)
        throw BoxDamagedError("box '" + text(name_) + "' changed on the disk while open");
    use(std::move(*frame.value));
}

QByteArray BoxBase::wholeFile() const {
    ensureOpen();
    if (!file_.seek(0)) throw BoxError("cannot read box '" + text(name_) + "': " + text(file_.errorString()));
    QByteArray file = file_.read(size_);
    if (file.size() != size_) throw BoxError("cannot read box '" + text(name_) + "': " + text(file_.errorString()));
    return file;
}

void BoxBase::forEachValue(const ValueUse& use) const {
    if (entries_.empty()) return;
    QByteArray file;
    if (residence_ == Residence::disk) file = wholeFile();
    for (const auto& [k, e] : entries_) hand(k, e, use, file);
}

void BoxBase::forEachValueAt(const IndexedValueUse& use) const {
    if (entries_.empty()) return;
    if (residence_ == Residence::memory) {
        std::size_t i = 0;
        for (const auto& [k, e] : entries_) use(i++, Value(e.value));
        return;
    }
    const QByteArray file = wholeFile();
    std::vector<std::pair<const Key*, const Entry*>> order;
    order.reserve(entries_.size());
    for (const auto& [k, e] : entries_) order.emplace_back(&k, &e);
    // Each record decodes from the one copy of the file on its own: a large box on several threads.
    // The records of a part share its texts that repeat, and the bytes they keep as stored share
    // its blocks.
    offthread::inParallel(order.size(), kFramesPerPart, [&](std::size_t begin, std::size_t end) {
        const codec::TextPool::Sharing sharing;
        for (std::size_t i = begin; i < end; ++i)
            hand(
                *order[i].first, *order[i].second, [&](Value&& v) { use(i, std::move(v)); }, file);
    });
}

bool BoxBase::withValue(const Key& key, const ValueUse& use) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return false;
    hand(it->first, it->second, use);
    return true;
}

std::vector<Value> BoxBase::fieldOfEach(quint8 number) const {
    std::vector<Value> out(entries_.size());
    if (entries_.empty()) return out;
    const TypeAdapterBase* adapter = registry_.byType(valueType_);
    if (!adapter) throw BoxError("no stored form for the records of box '" + text(name_) + "'");
    if (residence_ == Residence::memory) {
        // Kept records are written out and the field read back, as from the file.
        std::size_t i = 0;
        for (const auto& [k, e] : entries_) {
            BinaryWriter w(&registry_);
            w.writeValue(e.value);
            const QByteArray bytes = w.take();
            BinaryReader r(bytes, &registry_);
            readRecordField(r, number, out[i]);
            ++i;
        }
        return out;
    }
    const QByteArray file = wholeFile();
    std::vector<std::pair<const Key*, const Entry*>> order;
    order.reserve(entries_.size());
    for (const auto& [k, e] : entries_) order.emplace_back(&k, &e);
    offthread::inParallel(order.size(), kFramesPerPart, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const Entry& entry = *order[i].second;
            quint32 length = 0;
            if (checkFrame(file, qsizetype(entry.offset), length) != FrameCheck::good || length != entry.length)
                throw BoxDamagedError("box '" + text(name_) + "' changed on the disk while open");
            FrameField field;
            try {
                field = readFrameField(file.constData() + entry.offset, length, &registry_, number);
            } catch (const std::exception& e) {
                throw BoxDamagedError("unreadable record in box '" + text(name_) + "': " + e.what());
            }
            if (field.key != *order[i].first || field.typeId != adapter->typeId())
                throw BoxDamagedError("box '" + text(name_) + "' changed on the disk while open");
            out[i] = std::move(field.value);
        }
    });
    return out;
}

void BoxBase::forValuesAt(const std::vector<std::uint32_t>& positions, const IndexedValueUse& use) const {
    // One walk over the records finds every position asked.
    std::vector<std::size_t> asked(positions.size());
    for (std::size_t i = 0; i < asked.size(); ++i) asked[i] = i;
    std::sort(asked.begin(), asked.end(), [&](std::size_t a, std::size_t b) { return positions[a] < positions[b]; });
    auto it = entries_.begin();
    std::uint32_t at = 0;
    for (const std::size_t i : asked) {
        if (positions[i] >= entries_.size())
            throw BoxError("box '" + text(name_) + "' has no record at " + std::to_string(positions[i]));
        std::advance(it, positions[i] - at);
        at = positions[i];
        hand(it->first, it->second, [&](Value&& v) { use(i, std::move(v)); });
    }
}

bool BoxBase::withValueAt(int index, const ValueUse& use) const {
    if (index < 0 || index >= length()) return false;
    auto it = entries_.begin();
    std::advance(it, index);
    hand(it->first, it->second, use);
    return true;
}

Key BoxBase::keyAt(int index) const {
    if (index < 0 || index >= length()) throw std::out_of_range("box position out of range");
    auto it = entries_.begin();
    std::advance(it, index);
    return it->first;
}

quint32 BoxBase::nextKey() const { return highestKey_ ? *highestKey_ + 1 : 0; }

void BoxBase::writeFrames(const std::vector<std::pair<Key, const Value*>>& frames) {
    ensureWritable();
    QByteArray bytes;
    std::vector<std::pair<qint64, quint32>> spans;
    for (const auto& [key, value] : frames) {
        const QByteArray f = encodeFrame(key, value, &registry_);
        spans.emplace_back(size_ + bytes.size(), quint32(f.size()));
        bytes.append(f);
    }
    if (!file_.seek(size_) || file_.write(bytes) != bytes.size() || !file_.flush() || (syncWrites_ && !syncToDisk(file_))) {
        const std::string reason = text(file_.errorString());
        // Leave no half frame behind for the next write to follow.
        file_.resize(size_);
        throw BoxError("cannot write to box '" + text(name_) + "': " + reason);
    }
    size_ += bytes.size();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [key, value] = frames[i];
        if (const auto* k = std::get_if<quint32>(&key))
            if (!highestKey_ || *k > *highestKey_) highestKey_ = *k;
        auto it = entries_.find(key);
        if (value) {
            if (it != entries_.end()) {
                ++obsolete_;
                it->second = Entry{keptCopy(*value), spans[i].first, spans[i].second};
            } else {
                entries_.emplace(key, Entry{keptCopy(*value), spans[i].first, spans[i].second});
            }
        } else if (it != entries_.end()) {
            ++obsolete_;
            entries_.erase(it);
        }
    }
    maybeCompact();
}

void BoxBase::deleteKey(const Key& key) {
    if (!containsKey(key)) return;
    writeFrames({{key, nullptr}});
}

void BoxBase::deleteAt(int index) { deleteKey(keyAt(index)); }

void BoxBase::deleteAll(const std::vector<Key>& keys) {
    std::vector<std::pair<Key, const Value*>> frames;
    for (const auto& k : keys)
        if (containsKey(k)) frames.emplace_back(k, nullptr);
    if (!frames.empty()) writeFrames(frames);
}

void BoxBase::clear() {
    ensureWritable();
    if (!file_.resize(0) || (syncWrites_ && !syncToDisk(file_))) throw BoxError("cannot empty box '" + text(name_) + "'");
    size_ = 0;
    entries_.clear();
    highestKey_.reset();
    obsolete_ = 0;
}

void BoxBase::maybeCompact() {
    const double live = double(entries_.size());
    if (obsolete_ <= kCompactionMinObsolete || (live > 0 && obsolete_ / live <= kCompactionRatio)) return;
    // The write itself has succeeded; a failed compaction only leaves the file longer.
    try {
        compact();
    } catch (const std::exception& e) {
        logger(lcBox()).e(QStringLiteral("[Box] Compaction of box '%1' failed").arg(name_), e);
    }
}

void BoxBase::swapInContent(const QByteArray& bytes, const std::function<void()>& onReplaced) {
    {
        QFile copy(files_.compaction);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate) || copy.write(bytes) != bytes.size() || !copy.flush() ||
            (syncWrites_ && !syncToDisk(copy))) {
            const std::string reason = text(copy.errorString());
            copy.close();
            QFile::remove(files_.compaction);
            throw BoxError("cannot write the new content of box '" + text(name_) + "': " + reason);
        }
    }
    file_.close();
    const bool replaced = replaceFile(files_.compaction, files_.content);
    // From here the file holds the new content, whatever follows: memory follows it.
    if (replaced) onReplaced();
    file_.setFileName(files_.content);
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw BoxError("cannot reopen box '" + text(name_) + "' after replacing its file");
    if (!replaced) {
        QFile::remove(files_.compaction);
        throw BoxError("cannot replace the file of box '" + text(name_) + "' by its new content");
    }
    // The rename is an entry of the folder: without this a power loss can bring the old file back.
    if (syncWrites_ && !syncFolder(QFileInfo(files_.content).absolutePath()))
        logger().w(QStringLiteral("[Box] cannot sync the folder of box '%1'").arg(name_));
}

void BoxBase::replaceAllValues(std::vector<Value> values) {
    ensureWritable();
    QByteArray bytes;
    std::vector<std::pair<qint64, quint32>> spans;
    spans.reserve(values.size());
    for (quint32 k = 0; k < quint32(values.size()); ++k) {
        const QByteArray f = encodeFrame(k, &values[k], &registry_);
        spans.emplace_back(bytes.size(), quint32(f.size()));
        bytes.append(f);
    }
    swapInContent(bytes, [&] {
        entries_.clear();
        for (quint32 k = 0; k < quint32(values.size()); ++k)
            entries_.emplace(k, Entry{kept(std::move(values[k])), spans[k].first, spans[k].second});
        highestKey_.reset();
        if (!values.empty()) highestKey_ = quint32(values.size() - 1);
        size_ = bytes.size();
        obsolete_ = 0;
    });
}

void BoxBase::compact() {
    ensureWritable();
    if (!file_.seek(0)) throw BoxError("cannot read box '" + text(name_) + "'");
    const QByteArray data = file_.read(size_);
    if (data.size() != size_) throw BoxError("cannot read box '" + text(name_) + "'");

    QByteArray live;
    std::vector<std::pair<qint64, quint32>> spans;
    for (const auto& [k, e] : entries_) {
        spans.emplace_back(live.size(), e.length);
        live.append(data.constData() + e.offset, e.length);
    }
    swapInContent(live, [&] {
        std::size_t i = 0;
        for (auto& [k, e] : entries_) {
            e.offset = spans[i].first;
            e.length = spans[i].second;
            ++i;
        }
        size_ = live.size();
        obsolete_ = 0;
    });
}

}  // namespace pos::box
