/// The backdrop of a visit: one room, painted and furnished for the department that it stands in for.
#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Image;
struct ContentService;

class DepartmentRoom : public Component {
public:
    /// For a department without a decor, logs an error and leaves the room as it is.
    void Furnish(const ContentService& service);

    void Describe(Fields& fields) override;

private:
    struct Decor {
        void Describe(Fields& fields);

        /// A department's sharedKeyID.
        std::string department;
        SpritePtr furniture;
        Color wall;
        Color accent;
        Color floor;
    };

    std::vector<Decor> _decors;
    Handle<Image> _furniture;
    Handle<Image> _wall;
    Handle<Image> _floor;
    std::vector<Handle<Image>> _accents;
    std::vector<Handle<Image>> _emblems;
};
