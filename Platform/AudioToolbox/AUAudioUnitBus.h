#pragma once

#include "AudioToolbox/AVAudioFormat.h"

#include <atomic>
#include <memory>
#include <string>

namespace AudioToolbox {

// One input or output bus of an audio unit: its format and name.
class AUAudioUnitBus {
public:
    // Throws OSStatusError(kAudioUnitErr_FormatNotSupported) without a format.
    static std::shared_ptr<AUAudioUnitBus> make(std::shared_ptr<AVAudioFormat> format);

    const std::shared_ptr<AVAudioFormat>& format() const noexcept { return format_; }

    // The host's choice of format. Throws OSStatusError: kAudioUnitErr_FormatNotSupported without
    // a format, kAudioUnitErr_CannotDoInCurrentContext while the unit that owns the bus has its
    // render resources allocated (formats are fixed from allocation to deallocation).
    void setFormat(std::shared_ptr<AVAudioFormat> format);

    const std::string& name() const noexcept { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    friend class AUAudioUnitBusArray;

    explicit AUAudioUnitBus(std::shared_ptr<AVAudioFormat> format) : format_(std::move(format)) {}

    std::shared_ptr<AVAudioFormat> format_;
    std::string name_;
    std::shared_ptr<const std::atomic<bool>> ownerRenderResourcesAllocated_; // set by the owner's bus array
};

} // namespace AudioToolbox
