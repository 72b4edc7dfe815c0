#pragma once

#include "Observation/ObservationRegistrar.h"

namespace Lintel {

// What the sections of a settings form share: the width of their label column, in points. The
// form's owner puts one in the environment above the sections; a change lays every section that
// read it out again. Main thread.
class LintelSettingsConfig {
public:
    explicit LintelSettingsConfig(double labelWidth)
        : labelWidth_(labelWidth)
    {}

    double labelWidth() const
    {
        registrar.access("labelWidth");
        return labelWidth_;
    }
    // Observers hear of it only when the width changes.
    void setLabelWidth(double labelWidth)
    {
        if (labelWidth != labelWidth_)
            registrar.withMutation("labelWidth", [&] { labelWidth_ = labelWidth; });
    }

private:
    double labelWidth_;
    Observation::ObservationRegistrar registrar;
};

} // namespace Lintel
