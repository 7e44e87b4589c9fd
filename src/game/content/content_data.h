#pragma once

#include "framework/content/content_asset.h"
#include "game/content/content_records.h"

// Content as it is packaged, for both editions at once. The bake makes it from the tables in assets/content.

class Fields;

/// One duty of a department. It links a request or a crisis to the department that handles it in each edition.
struct ServiceBulletData : ContentAsset {
    void Describe(Fields& fields);
    ServiceType service(bool isQuessa) const { return isQuessa ? quessaServiceId : ambrelServiceId; }

    ServiceType ambrelServiceId = ServiceType::NONE;
    ServiceType quessaServiceId = ServiceType::NONE;
    LocalizationKey contentKey;
};

/// A record with the tag that says which editions have it: "Ambrel", "Quessa" or "Shared".
struct VersionedContentAsset : ContentAsset {
    void Describe(Fields& fields);
    bool IsAmbrel() const { return IsTagged("ambrel") || IsTagged("shared"); }
    bool IsQuessa() const { return IsQuessaExclusive() || IsTagged("shared"); }
    bool IsQuessaExclusive() const { return IsTagged("quessa"); }

    std::string GameVersion;

private:
    bool IsTagged(std::string_view word) const;
};

// Each of these holds its run-time record, complete but for what depends on the edition.

struct ServiceData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentService record;
    bool isCenterService = false;
};

struct RequestData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentRequest record;
    ServiceBulletData serviceBullet;
};

struct EmergencyData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentCrisis record;
    ServiceBulletData serviceBullet;
};

struct ConstructionData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentConstruction record;
};

struct NewsArticleData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentArticle record;
};

struct PresetNameData : VersionedContentAsset {
    void Describe(Fields& fields);

    ContentPresetName record;
};
