#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in a data file. The message starts with the file and the line.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a piece of data was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view message) const;
};

struct DataAttribute {
    std::string name;
    std::string value;
    Origin origin;
};

/// An element of a data file. JSON takes the same shape as XML: a plain member is an attribute, an object is a child
/// named after its member, and an array is one such child per item.
struct DataElement {
    std::string name;
    std::string text;
    std::vector<DataAttribute> attributes;
    std::vector<DataElement> children;
    Origin origin;

    const DataAttribute* Find(std::string_view attribute) const;
    /// The empty text when the attribute is absent.
    std::string_view Get(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    void Set(const DataAttribute& attribute);
    void Erase(std::string_view attribute);
};

/// Both throw DataError.
DataElement ParseXml(std::string text, const std::string& file);
DataElement ParseJson(const std::string& text, const std::string& file);
