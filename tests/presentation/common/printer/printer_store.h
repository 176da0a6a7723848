#pragma once
// The printer box and the station-name preference in memory, for the printer holder's tests.
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"

#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

namespace pos::test {

class PrinterStore final : public DataManager {
public:
    PrinterStore() {
        std::shared_ptr<PreferenceStore> store(safeSharedPreferences(dir_.filePath(QStringLiteral("prefs"))));
        prefs_ = std::make_unique<AppPreferencesImpl>(store, [] { return QStringLiteral("en"); });
    }
    std::vector<POSPrinterDevice> printers;
    bool failReads = false;
    bool failWrites = false;
    int saves = 0;

    QCoro::Task<> init() override { co_return; }
    AppPreferencesImpl& preferences() override { return *prefs_; }
    BoxStore* boxStore() override { return nullptr; }
    std::vector<Product> getProducts() override { return {}; }
    std::optional<Product> getProduct(const QString&) override { return std::nullopt; }
    void saveProducts(const std::vector<Product>&) override {}
    void updateProduct(const Product&) override {}
    void updateProducts(const std::vector<Product>&) override {}
    void deleteProductByIds(const std::vector<QString>&) override {}
    std::vector<POSPrinterDevice> getPrinters() override {
        if (failReads) throw std::runtime_error("printer box unreadable");
        return printers;
    }
    void savePrinters(const std::vector<POSPrinterDevice>& list) override {
        ++saves;
        printers = list;
    }
    void updatePrinter(const POSPrinterDevice& p) override {
        if (failWrites) throw std::runtime_error("printer box not writable");
        for (auto& q : printers)
            if (q.id == p.id) {
                q = p;
                return;
            }
        printers.push_back(p);
    }
    void deletePrinter(const QString& id) override {
        auto it = std::find_if(printers.begin(), printers.end(), [&](const auto& p) { return p.id == id; });
        if (it != printers.end()) printers.erase(it);
    }
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QCoro::Task<> writeAccessToken(QString) override { co_return; }
    QCoro::Task<> deleteAccessToken() override { co_return; }
    QCoro::Task<> deleteRefreshToken() override { co_return; }
    QCoro::Task<> clearAll() override { co_return; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<AppPreferencesImpl> prefs_;
};

}  // namespace pos::test
