#pragma once
// What the warehouse, vendor and unit pages share: the compact figures of the warehouse summary
// and cards, the delete question through DialogCenter, error toasts, and the fields of the
// warehouse and vendor forms (name, code, phone, address) with their checks and the location a
// save sends.
#include "data/models/inventory/master_data.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace pos::inventory {

namespace MasterDataText {
// x ≥ 1,000,000: millions with one decimal and "M"; x ≥ 1,000: thousands with one decimal and
// "K"; else x without decimals when whole, with one otherwise. One decimal rounds halves away
// from zero.
QString compactNumber(double x);
// The card's stock figure: the same with "M stock", "K stock" and " stock".
QString compactStock(double x);
// The name a card shows: the text, or "—" when it is missing or empty.
QString nameOrDash(const std::optional<QString>& name);
}  // namespace MasterDataText

// Shows `message` as an error toast when `toasts` is the shell's toast center.
void showMasterDataError(QObject* toasts, const QString& message);

// Asks `question` under `title` with "Cancel" and "Delete"; on "Delete" runs `onDelete` while
// `owner` lives.
void askMasterDataDelete(QObject* owner, const QString& title, const QString& question,
                         std::function<QCoro::Task<>()> onDelete, const QString& what);

// The fields of a warehouse or vendor form.
struct PartyFormTexts {
    QString nameRequired;
    QString codeMaxLength;
    QString phoneRequired;
};

class PartyFormFields {
public:
    static constexpr int kCodeMaxLength = 25;

    void fill(const std::optional<QString>& name, const std::optional<QString>& code, const std::optional<QString>& phone,
              const std::optional<LocationModel>& location);
    // Sets the three messages; true when every field passes.
    bool validate(const PartyFormTexts& texts);
    // The location a save sends: a typed address over the stored location (its other parts
    // kept), the stored location as it was for an empty address, or none.
    std::optional<LocationModel> locationToSave() const;
    std::optional<QString> codeToSave() const;

    QString name, code, phone, address;
    QString nameError, codeError, phoneError;
    std::optional<LocationModel> storedLocation;
};

}  // namespace pos::inventory
