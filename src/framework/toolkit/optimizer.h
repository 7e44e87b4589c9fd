/// Sorts the device into a tier at start, and lowers the resolution on the lowest.
#pragma once

#include "engine/scene/component.h"

namespace Utils {

class Optimizer : public Component {
public:
    enum class DeviceType { Crap, Low, High };

    static inline Handle<Optimizer> instance;

    /// The lowest tier until the optimizer has started.
    DeviceType deviceType = DeviceType::Crap;

    void CheckDeviceType();
    bool IsCrap() const;
    bool IsLow() const;
    /// Draws at this many lines from now on, keeping the screen's shape.
    void ScaleScreen(int target);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { CheckDeviceType(); }

    static inline int _reducedHeight = 0;

    int _minResolution = 480;
    std::vector<std::string> _lowDevices;
    std::vector<std::string> _crapDevices;
};

}  // namespace Utils
