/// The JSON form: a record is an object with one member per field.
#pragma once

#include "framework/serialization/document_serializer.h"

namespace LiskData::Format {

class JSONSerializer : public DocumentSerializer {
private:
    DocumentNode Parse(std::string_view text) const override;
    std::string Print(const DocumentNode& root, bool pretty) const override;
};

}  // namespace LiskData::Format
