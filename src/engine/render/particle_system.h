/// Throws out sprites that fly, spin, grow and fade. Everything about them is data; a field written "a,b" that is not
/// a position or a velocity is a range, from which each particle draws its own value.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/util/random.h"

class ParticleSystem : public Drawable {
public:
    /// Starts a cycle from its beginning, burst included. Particles in flight stay.
    void Play();
    /// Ends the emission; particles in flight live out their time.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    void SetPaused(bool paused) { _paused = paused; }

    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void Describe(Fields& fields) override;
    /// A clip may call "Play" and "Stop".
    bool OnAnimationCall(std::string_view name, const std::string& argument) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDraw(Batch& batch, const Transform& localToPixels, Color color) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float scale = 1;
        float rotation = 0;
        float spin = 0;
        float swayPhase = 0;
        Color color;
        size_t sprite = 0;
    };

    void Advance(float seconds);
    float Pick(Vec2 range) { return _random.Range(range.x, range.y); }
    size_t PickIndex(size_t count) { return _random.Range(0, static_cast<int>(count)); }

    std::vector<SpritePtr> _sprites;
    float _pixelsPerUnit = PIXELS_PER_UNIT;
    bool _playOnEnable = true;
    bool _loop = true;
    bool _prewarm = false;     // Starts as if it had been running for a lifetime.
    bool _worldSpace = false;  // Particles stay behind when the node moves.
    float _duration = 1;       // Of a cycle.
    float _rate = 0;           // Particles a second.
    int _burst = 0;            // Particles at the start of each cycle.
    int _maxParticles = 500;
    Vec2 _area;  // The size of the box around the node in which particles are born.
    Vec2 _lifetime{1, 1};
    Vec2 _velocity;
    Vec2 _velocitySpread;     // Up to this much either way is added to the velocity,
    Vec2 _speed;              // and then this speed,
    Vec2 _direction{0, 360};  // at this angle.
    Vec2 _gravity;
    float _drag = 0;  // The share of its velocity that a particle loses in a second, roughly.
    float _sway = 0;  // How far a particle swings from side to side.
    float _swayPeriod = 2;
    Vec2 _size{1, 1};  // Times the sprite's own.
    Vec2 _angle;
    Vec2 _spin;
    bool _faceVelocity = false;  // Turns the sprite's x axis along its flight.
    std::vector<Color> _colors;  // One is drawn for each particle.
    Curve _sizeOverLife;
    Gradient _colorOverLife;

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _emitting = false;
    bool _paused = false;
    float _cycleTime = 0;
    float _owed = 0;  // The fraction of a particle that the rate has built up.
};
