/// Every avatar part and colour, read from a data file such as "Avatars/parts".
#pragma once

#include <memory>

#include "frontend/avatars/bobble_info.h"
#include "frontend/avatars/bobble_lookup.h"

namespace Varnel {

// Holds one shelf for each kind of part or colour. The typed getters and GetLookup return
// references into this object, so they last only as long as it does; keep the shared pointer from
// LoadResource while using them.
class BobbleDb {
public:
    static std::shared_ptr<BobbleDb> LoadResource(const std::string& path);

    const BobbleLookup<BobbleHeadData>& HeadData() const { return m_heads.Lookup(); }
    const BobbleLookup<BobbleHairData>& HairData() const { return m_hairs.Lookup(); }
    const BobbleLookup<BobbleFaceData>& FaceData() const { return m_faces.Lookup(); }
    const BobbleLookup<BobbleAccessoryData>& AccessoryData() const { return m_accessories.Lookup(); }
    const BobbleLookup<BobbleOutfitData>& OutfitData() const { return m_outfits.Lookup(); }
    const BobbleLookup<BobbleGradient>& OutfitColor1Data() const { return m_outfitColors1.Lookup(); }
    const BobbleLookup<BobbleGradient>& OutfitColor2Data() const { return m_outfitColors2.Lookup(); }
    const BobbleLookup<BobbleGradient>& SkinToneData() const { return m_skinTones.Lookup(); }
    const BobbleLookup<BobbleGradient>& HairColorData() const { return m_hairColors.Lookup(); }
    const BobbleLookup<BobbleGradient>& AccessoryColorData() const { return m_accessoryColors.Lookup(); }
    const IBobbleLookup& GetLookup(BobbleProperty property) const;

    void Describe(Fields& fields);

private:
    /// The assets of one kind, and their lookup once it has been asked for.
    template <class T>
    struct Shelf {
        // Passed to the lookup when it is built.
        const char* name;
        std::vector<T> assets;
        // Mutable because the const Lookup() fills it on first use. That first call writes, so two
        // threads must not make it at the same time.
        mutable std::optional<BobbleLookup<T>> map;

        // The first call builds the lookup in place and returns it; later calls return that same
        // object without looking at the assets again.
        const BobbleLookup<T>& Lookup() const { return map ? *map : map.emplace(name, assets); }
    };

    Shelf<BobbleHeadData> m_heads{"Heads"};
    Shelf<BobbleHairData> m_hairs{"Hairs"};
    Shelf<BobbleFaceData> m_faces{"Faces"};
    Shelf<BobbleAccessoryData> m_accessories{"Accessories"};
    Shelf<BobbleOutfitData> m_outfits{"Outfits"};
    // The five colour shelves share one element type, so the compiler cannot catch a mix-up
    // between them; the getter and the key in Describe must name the same shelf.
    Shelf<BobbleGradient> m_outfitColors1{"Outfit Colors 1"};
    Shelf<BobbleGradient> m_outfitColors2{"Outfit Colors 2"};
    Shelf<BobbleGradient> m_skinTones{"Skin Tones"};
    Shelf<BobbleGradient> m_hairColors{"Hair Colors"};
    Shelf<BobbleGradient> m_accessoryColors{"Accessory Colors"};
};

}  // namespace Varnel
