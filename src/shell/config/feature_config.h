#pragma once
// The feature switches a deployment may turn on without a new build, and the loaded
// configuration that pairs them with the environment.
#include "common/core/json.h"
#include "shell/env/env_model.h"

#include <optional>

namespace pos {

struct ConfigOrder {
    bool externalData = false;
    bool itemInOrderList = false;
    bool orderSource = false;
    static ConfigOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfigOrder&) const = default;
};

struct ConfigPrinter {
    bool creditReceipt = false;
    bool multipleReceiptType = false;
    static ConfigPrinter fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfigPrinter&) const = default;
};

struct ConfigProduct {
    bool detailByTab = false;
    static ConfigProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfigProduct&) const = default;
};

struct ConfigShift {
    bool cashCount = false;
    bool newShift = false;
    static ConfigShift fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfigShift&) const = default;
};

struct ConfigHome {
    QString version = QStringLiteral("1");
    static ConfigHome fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ConfigHome&) const = default;
};

struct FeatureConfig {
    ConfigOrder order;
    ConfigPrinter printer;
    ConfigProduct product;
    ConfigShift shift;
    ConfigHome home;
    bool aiAgent = false;
    bool crm = false;
    bool kds = false;
    static FeatureConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const FeatureConfig&) const = default;
};

struct AppConfig {
    FeatureConfig featureConfig;
    std::optional<EnvModel> env;

    struct Patch {
        std::optional<FeatureConfig> featureConfig{};
        std::optional<EnvModel> env{};
    };
    static AppConfig fromJson(const json::Json& j);
    json::OJson toJson() const;
    AppConfig copyWith(const Patch& p) const;
    bool operator==(const AppConfig&) const = default;
};

}  // namespace pos
