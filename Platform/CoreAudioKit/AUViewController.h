#pragma once

#include "AppKit/NSViewController.h"
#include "Foundation/Bundle.h"

#include <memory>
#include <optional>
#include <string>

namespace CoreAudioKit {

// The base of an audio unit extension's view controller, which the host creates to show the
// unit's editor.
class AUViewController : public AppKit::NSViewController {
public:
    // init(nibName:bundle:): the name and bundle of an interface file to load, either absent.
    explicit AUViewController(std::optional<std::string> nibName = std::nullopt,
                              std::shared_ptr<Foundation::Bundle> nibBundle = nullptr)
        : nibName_(std::move(nibName)), nibBundle_(std::move(nibBundle))
    {
    }
    const std::optional<std::string>& nibName() const noexcept { return nibName_; }
    const std::shared_ptr<Foundation::Bundle>& nibBundle() const noexcept { return nibBundle_; }

private:
    std::optional<std::string> nibName_;
    std::shared_ptr<Foundation::Bundle> nibBundle_;
};

} // namespace CoreAudioKit
