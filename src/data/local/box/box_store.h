#pragma once
// The box store: named boxes of typed records in one directory, with the stored forms of the
// record types registered under fixed identifiers before any box is opened.
//
//   auto store = pos::BoxStore::open(dir);
//   pos::registerAllAdapters(store->registry());   // models/history
//   auto& printers = store->openBox<POSPrinterDevice>("pos.printer_device.v1");
//   printers.add(device); printers.values(); printers.putAt(0, other); printers.deleteAt(0);
#include "data/local/box/box.h"

#include <QString>
#include <map>
#include <memory>

namespace pos {

class BoxStore {
public:
    explicit BoxStore(QString directory);
    ~BoxStore();

    // A store over `directory`, created when missing. Throws box::BoxError when it cannot be.
    static std::unique_ptr<BoxStore> open(const QString& directory);

    box::TypeRegistry& registry() { return *registry_; }
    const box::TypeRegistry& registry() const { return *registry_; }
    const QString& directory() const { return directory_; }

    // Opens (or returns the open) box named `name`, its records kept as `residence` says and read
    // at the opening as `check` says (a box already open keeps its own). Throws box::BoxError when the file cannot be opened,
    // locked or read; a damaged tail is cut off and does not throw.
    template <class T>
    box::Box<T>& openBox(const QString& name, box::Residence residence = box::Residence::memory,
                         box::OpeningCheck check = box::OpeningCheck::decode,
                         box::WhenUnwritable unwritable = box::WhenUnwritable::fail) {
        const QString key = name.toLower();
        if (auto it = boxes_.find(key); it != boxes_.end()) {
            auto* typed = dynamic_cast<box::Box<T>*>(it->second.get());
            if (!typed) throw box::BoxError("box '" + key.toStdString() + "' is open with another type");
            return *typed;
        }
        auto b = std::make_unique<box::Box<T>>(key, directory_, *registry_, residence, check, unwritable);
        b->setSyncWrites(syncWrites_);
        b->open();
        auto& ref = *b;
        boxes_.emplace(key, std::move(b));
        return ref;
    }

    // Opens a box; when its content is damaged, logs the failure, deletes the box's files and
    // opens it again, empty. Any other failure (the box held by another process, a lock file or
    // content file that cannot be written or read, a full disk) is passed on and the files stay:
    // they may be perfectly good. A failure of the second opening is passed on.
    template <class T>
    box::Box<T>& openBoxOrRecreate(const QString& name, box::Residence residence = box::Residence::memory,
                                   box::OpeningCheck check = box::OpeningCheck::decode,
                                   box::WhenUnwritable unwritable = box::WhenUnwritable::fail) {
        try {
            return openBox<T>(name, residence, check, unwritable);
        } catch (const box::BoxDamagedError& e) {
            logFailedOpening(name, e);
        }
        deleteBoxFromDisk(name);
        return openBox<T>(name, residence, check, unwritable);
    }

    // The open box named `name`, or nullptr.
    template <class T>
    box::Box<T>* box(const QString& name) const {
        auto it = boxes_.find(name.toLower());
        return it == boxes_.end() ? nullptr : dynamic_cast<box::Box<T>*>(it->second.get());
    }
    bool isBoxOpen(const QString& name) const { return boxes_.count(name.toLower()) != 0; }

    // Closes the box when open and removes its three files, holding the box's lock meanwhile so
    // that no other process is using them. A file that cannot be removed is logged and the
    // others are still removed; returns false then, and when another process holds the box
    // (its files are then left alone).
    bool deleteBoxFromDisk(const QString& name);
    // Whether writes wait for the disk (see box::BoxBase::setSyncWrites); for every box.
    void setSyncWrites(bool on);
    void closeBox(const QString& name);
    void closeAll();

    box::BoxFiles filesOf(const QString& name) const { return box::BoxFiles::of(directory_, name); }

private:
    void logFailedOpening(const QString& name, const std::exception& e);

    QString directory_;
    // Shared: records read from a box may keep stored bytes that they decode later with it.
    std::shared_ptr<box::TypeRegistry> registry_ = std::make_shared<box::TypeRegistry>();
    std::map<QString, std::unique_ptr<box::BoxBase>> boxes_;
    bool syncWrites_ = true;
};

}  // namespace pos
