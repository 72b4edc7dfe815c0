/*
 * Keeps one process-wide table from function names to registered shader code, guarded by a mutex
 * so registration and lookup may come from any thread. Through the transparent std::less<>,
 * lookups by string_view search without building a std::string.
 */
#include "Metal/ShaderFunctions.h"

#include <map>
#include <memory>
#include <mutex>

namespace Metal {

namespace {

struct Registry {
    std::mutex mutex;
    // Entries are never removed, so a pointer handed out stays valid.
    std::map<std::string, std::unique_ptr<ShaderFunctionCode>, std::less<>> functions;
};

// Never destroyed: a library may be loaded while the process exits.
Registry& registry()
{
    // The function-local static is initialised once, even when several threads reach it first at
    // the same time.
    static auto* instance = new Registry;
    return *instance;
}

void store(std::string name, ShaderFunctionCode code)
{
    Registry& table = registry();
    std::lock_guard lock(table.mutex);
    if (!table.functions.contains(name))
        table.functions.emplace(std::move(name), std::make_unique<ShaderFunctionCode>(code));
}

} // namespace

void registerShaderFunction(std::string name, VertexFunction function)
{
    store(std::move(name), {MTLFunctionType::vertex, function});
}

void registerShaderFunction(std::string name, FragmentFunction function)
{
    store(std::move(name), {MTLFunctionType::fragment, function});
}

void registerShaderFunction(std::string name, ColorEffectFunction function)
{
    store(std::move(name), {MTLFunctionType::visible, function});
}

const ShaderFunctionCode* registeredShaderFunction(std::string_view name)
{
    Registry& table = registry();
    std::lock_guard lock(table.mutex);
    const auto entry = table.functions.find(name);
    return entry == table.functions.end() ? nullptr : entry->second.get();
}

} // namespace Metal
