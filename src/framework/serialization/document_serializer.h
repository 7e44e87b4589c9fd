/// What the JSON and XML forms share: fields are found by key in a tree, which each form parses and prints its own way.
#pragma once

#include "framework/serialization/serializer.h"

namespace LiskData::Format {

struct DocumentNode {
    enum class Kind {
        Null,
        Text,
        Literal,  ///< A number or a flag, which JSON writes without quotes.
        Object,
        Unsupported,
    };

    std::string key;
    Kind kind = Kind::Object;
    std::string text = {};
    bool preferAttribute = false;
    std::vector<DocumentNode> children = {};
};

class DocumentSerializer : public Serializer {
protected:
    /// Throws for a text that is malformed or nested deeper than MAX_DEPTH.
    virtual DocumentNode Parse(std::string_view text) const = 0;
    virtual std::string Print(const DocumentNode& root, bool pretty) const = 0;

private:
    bool IsBinary() const override { return false; }
    bool RequiresExplicitNull() const override { return false; }

    void BeginWriteRoot() override;
    void BeginWriteObject(std::string_view key) override;
    void WriteValue(std::string_view key, const Value& value, FieldOptions options) override;
    void WriteNull(std::string_view key) override;
    std::string AsString(OutputOptions options) override;

    uint16_t BeginReadRoot(std::string_view text) override;
    Found BeginReadValue(std::string_view key) override;
    bool ReadValue(Value& value) override;
    bool BeginReadObject() override;
    void EndObject() override { _path.pop_back(); }

    DocumentNode& AddChild(std::string_view key, DocumentNode::Kind kind);

    DocumentNode _root{"root"};
    std::vector<DocumentNode*> _path{&_root};
    DocumentNode* _found = nullptr;
};

}  // namespace LiskData::Format
