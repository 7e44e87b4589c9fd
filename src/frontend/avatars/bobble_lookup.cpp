/*
 * Chains nodes in the order in which assets are admitted and searches them from the front, so the
 * cost of a lookup grows with the number of assets.
 */
#include "frontend/avatars/bobble_lookup.h"

#include <stdexcept>

namespace Varnel {

const ILookupNode& IBobbleLookup::Find(FNVHash hash) const {
    if (const ILookupNode* node = TryGetNode(hash)) return *node;
    throw std::out_of_range("No hash `" + hash.ToString() + "' is present in the `" + m_name + "' BobbleLookup!");
}

const ILookupNode* IBobbleLookup::TryGetNode(FNVHash hash) const {
    for (const ILookupNode& node : m_nodes) {
        if (node.Value().Hash() == hash || node.Value().HasAlias(hash)) return &node;
    }
    return nullptr;
}

void IBobbleLookup::Admit(const IFNVHashed& asset) {
    for (const ILookupNode& node : m_nodes) {
        if (node.Value().Hash() == asset.Hash()) return;
    }
    // Growing a deque at its back leaves its elements in place, so this pointer and the earlier
    // links stay valid.
    ILookupNode* previous = m_nodes.empty() ? nullptr : &m_nodes.back();
    const ILookupNode& added = m_nodes.emplace_back(*this, asset, previous);
    if (previous) previous->m_next = &added;
}

}  // namespace Varnel
