#pragma once

#include <memory>

#include "game/match/CommonVariables.h"

namespace Halvo {

/// Holds the one application-wide record of type T and its common variables. The record is
/// created with its defaults on first access and replaced wholesale by ResetToDefault.
template <typename T>
class ParametersBase {
public:
    CommonVariables common;

    /// The one record, created with its defaults on first access.
    static T& Instance() {
        if (!holder())
            holder() = std::make_unique<T>();
        return *holder();
    }
    static T& I() { return Instance(); }
    static CommonVariables& Common() { return Instance().common; }

    /// Drops the record and creates a fresh one, so every field returns to its default.
    static void ResetToDefault() { holder() = std::make_unique<T>(); }

private:
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace Halvo
