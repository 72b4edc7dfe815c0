#pragma once

#include "SwiftUI/View.h"

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace SwiftUI {

// One view per element of a collection, each identified by its element's key (a text or an
// integer), so that a view keeps its state while its key stays in the collection. In a stack, the
// views take their places one by one.
class ForEach : public View {
public:
    template <class Data, class KeyOf, class Content>
    ForEach(const Data& data, KeyOf keyOf, Content content)
        : ForEach(items(data, keyOf, content))
    {}

private:
    explicit ForEach(std::vector<std::pair<std::string, View>> items);

    template <class Key>
    static std::string text(const Key& key)
    {
        if constexpr (std::integral<Key>)
            return std::to_string(key);
        else
            return std::string(key);
    }

    template <class Data, class KeyOf, class Content>
    static std::vector<std::pair<std::string, View>> items(const Data& data, KeyOf& keyOf, Content& content)
    {
        std::vector<std::pair<std::string, View>> result;
        for (const auto& element : data)
            result.emplace_back(text(keyOf(element)), View(content(element)));
        return result;
    }
};

} // namespace SwiftUI
