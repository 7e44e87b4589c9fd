/// Finds the assets of one kind by hash or alias, and keeps them in order for browsing.
#pragma once

#include <deque>
#include <span>

#include "frontend/avatars/hashed_asset.h"

namespace Varnel {

class IBobbleLookup;

class ILookupNode {
public:
    ILookupNode(const IBobbleLookup& list, const IFNVHashed& value, const ILookupNode* previous)
        : m_list(list), m_value(value), m_previous(previous) {}

    const IBobbleLookup& List() const { return m_list; }
    /// Null at the ends.
    const ILookupNode* Next() const { return m_next; }
    const ILookupNode* Previous() const { return m_previous; }
    const IFNVHashed& Value() const { return m_value; }

private:
    friend class IBobbleLookup;

    const IBobbleLookup& m_list;
    const IFNVHashed& m_value;
    const ILookupNode* m_previous;
    const ILookupNode* m_next = nullptr;
};

/// What a lookup can do without knowing the kind of its assets. An unknown hash or position throws std::out_of_range.
class IBobbleLookup {
public:
    IBobbleLookup(const IBobbleLookup&) = delete;
    IBobbleLookup& operator=(const IBobbleLookup&) = delete;

    const ILookupNode& First() const { return (*this)[0]; }
    const ILookupNode& Last() const { return (*this)[Count() - 1]; }
    const ILookupNode& operator[](int position) const { return m_nodes.at(position); }
    int Count() const { return static_cast<int>(m_nodes.size()); }
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

    /// The first node that answers to the hash: an earlier asset's alias wins over a later asset's name.
    const ILookupNode& Find(FNVHash hash) const;
    /// Null for an unknown hash.
    const ILookupNode* TryGetNode(FNVHash hash) const;
    bool Contains(FNVHash hash) const { return TryGetNode(hash) != nullptr; }

protected:
    explicit IBobbleLookup(std::string name) : m_name(std::move(name)) {}
    ~IBobbleLookup() = default;

    /// Leaves out an asset whose name hashes like an earlier one's.
    void Admit(const IFNVHashed& asset);

private:
    std::string m_name;
    std::deque<ILookupNode> m_nodes;
};

/// Borrows the assets.
template <class T>
class BobbleLookup : public IBobbleLookup {
public:
    BobbleLookup(std::string name, std::span<const T> collection) : IBobbleLookup(std::move(name)) {
        for (const T& asset : collection) Admit(asset);
    }

    using IBobbleLookup::operator[];
    const T& operator[](FNVHash hash) const { return Get(hash); }
    const T& Get(FNVHash hash) const { return static_cast<const T&>(Find(hash).Value()); }
    /// Null for an unknown hash.
    const T* TryGet(FNVHash hash) const { return Contains(hash) ? &Get(hash) : nullptr; }
};

}  // namespace Varnel
