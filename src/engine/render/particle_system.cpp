/*
 * Simulates and draws a pool of short-lived sprites. Play starts a cycle and Emit gives birth to
 * particles with random values; OnLateUpdate then calls Advance, which moves them, removes the
 * expired and emits what the rate has built up. OnDraw works out size, sway and colour from each
 * particle's age without changing the simulation. Random choices come from one generator seeded in
 * OnCreate, so the order in which values are drawn affects how an effect looks.
 */
#include "engine/render/particle_system.h"

#include "engine/data/fields.h"
#include "engine/render/batch.h"
#include "engine/util/time.h"

namespace {

constexpr float PREWARM_STEP = 1 / 20.f;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Require("sprite", _sprites);
    fields("pixelsPerUnit", _pixelsPerUnit);
    fields("playOnEnable", _playOnEnable);
    fields("loop", _loop);
    fields("prewarm", _prewarm);
    fields("worldSpace", _worldSpace);
    fields("duration", _duration);
    fields("rate", _rate);
    fields("burst", _burst);
    fields("maxParticles", _maxParticles);
    fields("area", _area);
    fields("lifetime", _lifetime);
    fields("velocity", _velocity);
    fields("velocitySpread", _velocitySpread);
    fields("speed", _speed);
    fields("direction", _direction);
    fields("gravity", _gravity);
    fields("drag", _drag);
    fields("sway", _sway);
    fields("swayPeriod", _swayPeriod);
    fields("size", _size);
    fields("angle", _angle);
    fields("spin", _spin);
    fields("faceVelocity", _faceVelocity);
    fields("colors", _colors);
    fields("sizeOverLife", _sizeOverLife);
    fields("colorOverLife", _colorOverLife);
    // These are divisors later: duration wraps the cycle, lifetime scales the age, and swayPeriod
    // sets the swing.
    if (fields.reading() && std::min({_duration, _lifetime.x, _lifetime.y, _swayPeriod}) <= 0) {
        fields.Fail("duration, lifetime and swayPeriod must be above zero");
    }
}

bool ParticleSystem::OnAnimationCall(std::string_view name, const std::string&) {
    if (name == "Play") Play();
    if (name == "Stop") Stop();
    return name == "Play" || name == "Stop";
}

void ParticleSystem::OnCreate() {
    // Seeded by where it is, so that twins differ and a replayed game still looks the same.
    RandomGenerator::State seed = node().siblingIndex();
    // Whether char is signed differs between platforms; the cast gives non-ASCII letters the same
    // seed everywhere.
    for (const char letter : node().path()) seed = seed * 31 + static_cast<uint8_t>(letter);
    _random = RandomGenerator(seed);
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (_playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::OnLateUpdate() {
    // isPlaying stays true after Stop until the last particle has died, so those in flight keep
    // moving.
    if (!_paused && isPlaying()) Advance(Time::deltaTime());
}

void ParticleSystem::Play() {
    _emitting = true;
    _cycleTime = 0;
    _owed = 0;
    Emit(_burst);
    // Small steps spread the births out. One big step would leave all its new particles at age 0.
    // A longest lifetime of 2 seconds takes about 40 steps.
    for (float time = 0; _prewarm && time < _lifetime.y; time += PREWARM_STEP) Advance(PREWARM_STEP);
}

void ParticleSystem::Emit(int count) {
    // World-space particles are placed through the node's transform once, at birth, and no longer
    // follow it; the others stay in the node's own space.
    const Transform toSpace = _worldSpace ? node().localToWorld() : Transform();
    const auto within = [&](Vec2 reach) { return Vec2{Pick({-reach.x, reach.x}), Pick({-reach.y, reach.y})}; };
    // What exceeds the room left is dropped, not postponed: with 490 of 500 alive, a request for
    // 20 makes 10.
    for (count = std::min(count, _maxParticles - particleCount()); count > 0; --count) {
        Particle& particle = _particles.emplace_back();
        // Half the area reaches either way from the node, so a width of 4 gives x from -2 to 2.
        particle.position = toSpace.Apply(within(_area / 2));
        const float direction = Radians(Pick(_direction));
        const Vec2 thrust = Vec2{std::cos(direction), std::sin(direction)} * Pick(_speed);
        particle.velocity = toSpace.ApplyToDirection(_velocity + within(_velocitySpread) + thrust);
        particle.lifetime = Pick(_lifetime);
        particle.scale = Pick(_size);
        particle.rotation = Pick(_angle);
        particle.spin = Pick(_spin);
        particle.swayPhase = Pick({0, 1});
        particle.sprite = PickIndex(_sprites.size());
        if (!_colors.empty()) particle.color = _colors[PickIndex(_colors.size())];
    }
}

void ParticleSystem::Advance(float seconds) {
    // Exponential decay does not depend on the frame rate: two steps of 0.1 seconds keep the same
    // share as one of 0.2. A drag of 1 keeps about 37% after a second.
    const float keptVelocity = std::exp(-_drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _gravity * seconds) * keptVelocity;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Done before emitting, so that the dead make room under _maxParticles.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    // Without looping, only the time left in the cycle counts: at 0.9 of a duration of 1, a step
    // of 0.25 earns 0.1 seconds' worth.
    _owed += _rate * (_loop ? seconds : std::min(seconds, _duration - _cycleTime));
    const int due = FloorToInt(_owed);
    // The fraction is carried over: a rate of 10 over 0.25 seconds owes 2.5, so 2 are born and 0.5
    // waits. Low rates would otherwise never emit at high frame rates.
    _owed -= static_cast<float>(due);
    Emit(due);

    _cycleTime += seconds;
    if (_cycleTime < _duration) return;
    // Keeps the overshoot so that cycles do not drift: 1.25 of a duration of 1 goes on from 0.25.
    _cycleTime = std::fmod(_cycleTime, _duration);
    _emitting = _loop;
    if (_loop) Emit(_burst);
}

void ParticleSystem::OnDraw(Batch& batch, const Transform& localToPixels, Color color) {
    if (_sprites.empty()) return;
    // localToPixels already contains the node's transform; world-space particles do too, so the
    // inverse takes it out once.
    const Transform toPixels = _worldSpace ? localToPixels * node().localToWorld().Inverse() : localToPixels;
    for (const Particle& particle : _particles) {
        // Stays below 1, because Advance removes a particle once its age reaches its lifetime.
        const float life = particle.age / particle.lifetime;
        const float growth = _sizeOverLife.keys.empty() ? 1 : _sizeOverLife.Evaluate(life);
        const float scale = particle.scale * growth / _pixelsPerUnit;
        const float heading = _faceVelocity ? Degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
        // An offset for drawing only, never added to the position. With a period of 2 and a phase
        // of 0, it peaks at age 0.5.
        const float sway = _sway * std::sin(2 * PI * (particle.age / _swayPeriod + particle.swayPhase));
        const Transform place = Transform::From({particle.position.x + sway, particle.position.y},
                                                particle.rotation + heading, {scale, scale, 1});
        batch.DrawSprite(*_sprites[particle.sprite], toPixels * place,
                         color * particle.color * _colorOverLife.Evaluate(life));
    }
}
