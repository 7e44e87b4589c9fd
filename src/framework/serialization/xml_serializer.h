/// The XML form: a field is an element or an attribute named by its key. An element that is not a plain value says so
/// with __kind="object" or __kind="null".
#pragma once

#include "framework/serialization/document_serializer.h"

namespace LiskData::Format {

class XMLSerializer : public DocumentSerializer {
private:
    DocumentNode Parse(std::string_view text) const override;
    std::string Print(const DocumentNode& root, bool pretty) const override;
};

}  // namespace LiskData::Format
