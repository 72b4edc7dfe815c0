#pragma once

namespace Lintel {

// A catalogue value: made once, on first read from any thread, as `make(source())`, where the
// source is a resource symbol or another catalogue value; every read returns the same object.
template <auto make, auto source>
const auto& catalogueValue()
{
    static const auto value = make(source());
    return value;
}

} // namespace Lintel
