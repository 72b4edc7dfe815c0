#pragma once

#include "Observation/ObservationRegistrar.h"

namespace Lintel {

// What the sections of a settings form share: the width of their label column, in points. The
// form's owner puts one in the environment above the sections; a change lays every section that
// read it out again. Main thread.
class LintelSettingsConfig {
public:
    explicit LintelSettingsConfig(double labelWidth)
        : configuredLabelWidth(labelWidth)
    {}

    double labelWidth() const
    {
        registrar.access("labelWidth");
        return configuredLabelWidth;
    }
    // Observers hear of it only when the width changes.
    void setLabelWidth(double labelWidth)
    {
        if (labelWidth != configuredLabelWidth)
            registrar.withMutation("labelWidth", [&] { configuredLabelWidth = labelWidth; });
    }

private:
    double configuredLabelWidth;
    Observation::ObservationRegistrar registrar;
};

} // namespace Lintel
