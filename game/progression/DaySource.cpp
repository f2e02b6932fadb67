#include "game/progression/DaySource.h"

namespace Halvo {

int DaySource::getNowDayNumber() const {
    return pinnedDay ? *pinnedDay : dayNumberOf(std::chrono::system_clock::now());
}

int DaySource::dayNumberOf(std::chrono::system_clock::time_point when) {
    using namespace std::chrono;
    constexpr sys_days epoch = year{2016} / January / 1;
    // floor, not truncation: a moment before the epoch belongs to day -1.
    return static_cast<int>(floor<days>(when - epoch).count());
}

}  // namespace Halvo
