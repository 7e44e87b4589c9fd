/// The fragment stage of a GL program, compiled when first used.
///
/// A shader file holds uniforms and a main() that writes a premultiplied `fragColor`. It is given the texture being
/// drawn as `_MainTex`, the place in it as `uv`, and the premultiplied vertex colour as `tint`.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/gl_object.h"

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

class Shader {
public:
    Shader(std::string name, std::string source);

    /// "Shaders/name" is the file assets/shaders/name.frag.
    static std::shared_ptr<Shader> LoadResource(const std::string& path);

    /// Makes this the current program. A shader that does not compile is logged once, and returns false.
    bool Use() const;
    int UniformLocation(const std::string& name) const;

private:
    void Compile() const;

    std::string _name;
    std::string _source;
    mutable GlObject _program{GlObject::Kind::Program};
    mutable bool _linked = false;
    mutable std::map<std::string, int> _locations;
};
