/*
 * Makes and deletes the GL object behind a GlObject, choosing the GL call by its kind. Create
 * frees what is held before making a new one, so calling it again does not leak.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

void GlObject::Create() {
    Reset();
    _context = _currentContext;
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
        case Kind::Buffer: glGenBuffers(1, &_id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
        case Kind::Program: _id = glCreateProgram(); break;
    }
}

void GlObject::Reset() {
    // After a context change this is false, so a stale id is dropped without deleting an unrelated
    // object that has the same number in the new context.
    if (*this) {
        switch (_kind) {
            case Kind::Texture: glDeleteTextures(1, &_id); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &_id); break;
            case Kind::Buffer: glDeleteBuffers(1, &_id); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &_id); break;
            case Kind::Program: glDeleteProgram(_id); break;
        }
    }
    _id = 0;
}
