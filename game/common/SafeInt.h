#pragma once

#include <cstdint>
#include <ostream>

#include "engine/core/Event.h"

namespace Halvo {

/// A 32-bit signed integer kept in memory in a masked form, so a memory scanner looking for the
/// plain value does not find it, with a check word that exposes tampering. It converts
/// implicitly to and from int. A value whose check fails reads as 0 and fires onTamperDetected.
class SafeInt {
public:
    SafeInt(int value = 0) { store(value); }  // implicit by design: used like an int
    SafeInt(const SafeInt& other) { store(other.value()); }
    SafeInt& operator=(const SafeInt& other) {
        store(other.value());
        return *this;
    }
    SafeInt& operator=(int value) {
        store(value);
        return *this;
    }

    /// The plain value; 0 when the stored form was altered behind the program's back.
    int value() const;
    operator int() const { return value(); }
    /// True when the masked form no longer matches its check word.
    bool isTampered() const;

    SafeInt& operator+=(int v) { return *this = value() + v; }
    SafeInt& operator-=(int v) { return *this = value() - v; }
    SafeInt& operator++() { return *this += 1; }
    SafeInt& operator--() { return *this -= 1; }

    /// Fired (once per damaged value) when a read finds a value altered.
    static engine::Event<>& onTamperDetected();

    /// For tests of the tamper check: the raw words as they sit in memory.
    std::uint32_t& rawMaskedForTest() { return masked_; }

private:
    void store(int value);

    std::uint32_t key_ = 0;
    std::uint32_t masked_ = 0;
    std::uint32_t check_ = 0;
    mutable bool reported_ = false;
};

inline std::ostream& operator<<(std::ostream& os, const SafeInt& v) {
    return os << v.value();
}

}  // namespace Halvo
