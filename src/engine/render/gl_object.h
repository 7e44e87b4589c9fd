#pragma once

/// Owns one object of the GL context. When the context is lost or closed every such object reads as empty, and its
/// owner makes it again on next use.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Buffer, VertexArray, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Reset(); }

    void Create();
    void Reset();
    unsigned id() const { return _context == _currentContext ? _id : 0; }
    explicit operator bool() const { return id() != 0; }

    static void AbandonAll() { ++_currentContext; }

private:
    static inline int _currentContext = 0;

    Kind _kind;
    unsigned _id = 0;
    int _context = 0;
};
