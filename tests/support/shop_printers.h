#pragma once
// A shop's network printers on loopback for a road test, and what they printed made readable.
// The shop's printer profiles are the demo's own (tools/demo-backoffice/fixtures/printer_setup.json)
// with each printer moved to a fake printer of this process: the receipt printer (customer
// receipts and shift slips) and the kitchen printer (kitchen tickets). Each connection a printer
// takes is one print job.
//
//   test::ShopPrinters printers;
//   demo.call("POST", "/__control/printer-setup", printers.setup("shop-hcm").dump());
//   … the terminal takes the profile over and prints …
//   const auto jobs = test::printedSince(printers.receipt, before);
#include "common/core/json_library.h"
#include "fakes/fake_network_printer.h"
#include "support/printer_transcript.h"

#include <QString>
#include <string>
#include <vector>

namespace pos::test {

class ShopPrinters {
public:
    ShopPrinters() = default;
    // The body of POST /__control/printer-setup: the shop's profiles of the demo's fixture, their
    // printers at the fake printers' addresses.
    nlohmann::json setup(const QString& shopId) const;

    FakeNetworkPrinter receipt;
    FakeNetworkPrinter kitchen;
};

// The print jobs a printer has finished since it had taken `from` connections, decoded.
std::vector<EscposTranscript> printedSince(const FakeNetworkPrinter& printer, size_t from);
// The picture strips of a transcript, each strip's rows of dots as text ('#' a dot, '.' none).
std::vector<std::string> pictureStrips(const EscposTranscript& transcript);
// Why the printed job does not show the rendered document's picture: empty when every picture
// strip of `rendered` is printed, in its order, one after the other.
std::string pictureFault(const EscposTranscript& printed, const EscposTranscript& rendered);

}  // namespace pos::test
