/*
 * Puts the device in one of three tiers, from its memory sizes and two lists of model names. Only
 * the highest tier is allowed high definition, and only the lowest has its screen height cut. The
 * lists and the smallest reduced height are described fields, so they need their values before the
 * check runs.
 */
#include "framework/toolkit/optimizer.h"

#include "engine/data/fields.h"
#include "engine/platform/application.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/util/log.h"

namespace Utils {
namespace {

// In megabytes.
constexpr int MIN_GRAPHICS_MEMORY = 64;
constexpr int MIN_SYSTEM_MEMORY = 385;
constexpr int HIGH_TIER_SYSTEM_MEMORY = 768;

bool Lists(const std::vector<std::string>& models, const std::string& model) {
    return std::find(models.begin(), models.end(), model) != models.end();
}

}  // namespace

void Optimizer::Describe(Fields& fields) {
    fields("minResolution", _minResolution);
    fields("lowDevices", _lowDevices);
    fields("crapDevices", _crapDevices);
}

bool Optimizer::IsCrap() const {
    const DeviceInfo device = Application::device();
    return device.graphicsMemory < MIN_GRAPHICS_MEMORY || device.systemMemory < MIN_SYSTEM_MEMORY ||
           Lists(_crapDevices, device.model);
}

// A device with 300 MB passes this test as well as IsCrap(), so the caller has to ask IsCrap()
// first.
bool Optimizer::IsLow() const {
    const DeviceInfo device = Application::device();
    return device.systemMemory < HIGH_TIER_SYSTEM_MEMORY || Lists(_lowDevices, device.model);
}

void Optimizer::CheckDeviceType() {
    deviceType = IsCrap() ? DeviceType::Crap : IsLow() ? DeviceType::Low : DeviceType::High;
    Renderer& renderer = Renderer::Get();
    renderer.AllowHighDefinition(deviceType == DeviceType::High);
    // A rebuilt scene has a new optimizer, which must not shrink the screen a second time.
    if (deviceType == DeviceType::Crap && Screen::height() != _reducedHeight) {
        // A height of 1080 becomes 810, while 600 would give 450 and is held at the default
        // minimum of 480.
        _reducedHeight = std::max(_minResolution, Screen::height() * 3 / 4);
        ScaleScreen(_reducedHeight);
    }

    const DeviceInfo device = Application::device();
    Log::Info("[Optimizer] Device: '{}'", device.model);
    Log::Info("[Optimizer] GPU: {}", renderer.deviceName());
    Log::Info("[Optimizer] Processors: {}", device.processorCount);
    Log::Info("[Optimizer] GPU Memory: {}", device.graphicsMemory);
    Log::Info("[Optimizer] System Memory: {}", device.systemMemory);
    Log::Info("[Optimizer] Max Texture Size: {}", renderer.maxTextureSize());
    Log::Info("[Optimizer] Device type: {}", EnumName(deviceType));
}

void Optimizer::ScaleScreen(int target) {
    if (target == Screen::height() || Screen::height() <= 0) return;
    // Multiplies before it divides, since an integer width / height would lose the shape: 1920 x
    // 1080 at 810 lines gives 1440.
    Screen::SetResolution(Screen::width() * target / Screen::height(), target);
}

}  // namespace Utils
