#pragma once

namespace Halvo {

/// What the power control asks of the match: a tap power, and the hold power on or off.
class PowerReceiver {
public:
    virtual ~PowerReceiver() = default;
    virtual void PowerTrigger() = 0;
    virtual void PowerHold(bool setOn) = 0;
};

}  // namespace Halvo
