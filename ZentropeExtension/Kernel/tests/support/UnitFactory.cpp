/*
 * Makes audio units as the factory does, with an empty component description, reading the
 * extension bundle from the build directory. `makeAllocatedUnit` sets both busses to a two-channel
 * standard format at the given rate and sets the frame limit before allocating render resources.
 */
#include "ZentropeExtension/Kernel/tests/support/UnitFactory.h"

#include "AudioToolbox/AVAudioFormat.h"

namespace Zentrope {

using namespace AudioToolbox;

std::shared_ptr<ZentropeAudioUnit> makeUnit()
{
    auto unit = std::make_shared<ZentropeAudioUnit>(AudioComponentDescription{}, 0);
    unit->setExtensionBundle(Foundation::Bundle::open(ZENTROPE_APPEX_BUNDLE_DIR));
    return unit;
}

std::shared_ptr<ZentropeAudioUnit> makeAllocatedUnit(double sampleRate, AUAudioFrameCount frameLimit)
{
    auto unit = makeUnit();
    (*unit->inputBusses())[0]->setFormat(AVAudioFormat::standardFormat(sampleRate, 2));
    (*unit->outputBusses())[0]->setFormat(AVAudioFormat::standardFormat(sampleRate, 2));
    unit->setMaximumFramesToRender(frameLimit);
    // Allocation comes last, after the formats and frame limit it is to use; its result is not
    // checked here.
    unit->allocateRenderResources();
    return unit;
}

} // namespace Zentrope
