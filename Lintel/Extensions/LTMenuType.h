#pragma once

#include "AppKit/NSMenuDelegate.h"

#include <memory>
#include <string>

namespace Lintel {

// The kind of a declared menu item, with what each kind needs to be built.
class LTMenuType {
public:
    enum class Kind { sectionHeader, documentTemplates, recentDocuments, standard, separator, services };

    static LTMenuType sectionHeader(std::string title) { return {Kind::sectionHeader, std::move(title), nullptr}; }
    // A submenu filled by the delegate as it opens.
    static LTMenuType documentTemplates(std::shared_ptr<AppKit::NSMenuDelegate> delegate = nullptr)
    {
        return {Kind::documentTemplates, {}, std::move(delegate)};
    }
    static LTMenuType recentDocuments(std::shared_ptr<AppKit::NSMenuDelegate> delegate = nullptr)
    {
        return {Kind::recentDocuments, {}, std::move(delegate)};
    }
    static LTMenuType standard() { return {Kind::standard, {}, nullptr}; }
    static LTMenuType separator() { return {Kind::separator, {}, nullptr}; }
    static LTMenuType services() { return {Kind::services, {}, nullptr}; }

    Kind kind() const { return caseKind; }
    // The section header's title; empty for the other kinds.
    const std::string& title() const { return headerTitle; }
    // The submenu delegate of the document kinds; null for the others.
    const std::shared_ptr<AppKit::NSMenuDelegate>& delegate() const { return menuDelegate; }

    // Same kind, with the same title for headers and the same delegate object (or none on both
    // sides) for the document kinds.
    friend bool operator==(const LTMenuType&, const LTMenuType&) = default;

private:
    LTMenuType(Kind kind, std::string title, std::shared_ptr<AppKit::NSMenuDelegate> delegate)
        : caseKind(kind), headerTitle(std::move(title)), menuDelegate(std::move(delegate))
    {}

    Kind caseKind;
    std::string headerTitle;
    std::shared_ptr<AppKit::NSMenuDelegate> menuDelegate;
};

} // namespace Lintel
