#pragma once

#include "AudioToolbox/AudioUnitTypes.h"

#include <cstddef>
#include <cstdint>

namespace AudioToolbox {

enum AURenderEventType : std::uint8_t {
    AURenderEventParameter = 1,
    AURenderEventParameterRamp = 2,
    AURenderEventMIDI = 8,
};

union AURenderEvent;

// The fields every render event starts with.
struct AURenderEventHeader {
    const AURenderEvent* next;         // the next event, at the same time or later; null after the last
    AUEventSampleTime eventSampleTime; // on the sample-time line of the render call's AudioTimeStamp
    AURenderEventType eventType;
    std::uint8_t reserved;
};

// A parameter event, or a ramp towards the value over rampDurationSampleFrames.
struct AUParameterEvent {
    const AURenderEvent* next;
    AUEventSampleTime eventSampleTime;
    AURenderEventType eventType; // AURenderEventParameter or AURenderEventParameterRamp
    std::uint8_t reserved[3];
    AUAudioFrameCount rampDurationSampleFrames;
    AUParameterAddress parameterAddress;
    AUValue value; // for a ramp, the value where it ends
};

// One MIDI message of up to three bytes.
struct AUMIDIEvent {
    const AURenderEvent* next;
    AUEventSampleTime eventSampleTime;
    AURenderEventType eventType; // AURenderEventMIDI
    std::uint8_t reserved;
    std::uint16_t length;
    std::uint8_t cable;
    std::uint8_t data[3];
};

// One event of the list the host hands to a render call, in time order. Every form starts with
// the header's fields, so `head` reads them whatever the form.
union AURenderEvent {
    AURenderEventHeader head;
    AUParameterEvent parameter;
    AUMIDIEvent MIDI;
};

static_assert(offsetof(AUParameterEvent, eventSampleTime) == offsetof(AURenderEventHeader, eventSampleTime));
static_assert(offsetof(AUParameterEvent, eventType) == offsetof(AURenderEventHeader, eventType));
static_assert(offsetof(AUMIDIEvent, eventType) == offsetof(AURenderEventHeader, eventType));
static_assert(offsetof(AUParameterEvent, parameterAddress) == 24 && sizeof(AUParameterEvent) == 40);

} // namespace AudioToolbox
