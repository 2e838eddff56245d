#pragma once

namespace engine {

// A data asset: a shared record, created once by the runtime's asset registry
// (Runtime::Asset<T>(name)) and alive for the whole run, across scene loads.
class DataAsset {
public:
    virtual ~DataAsset() = default;
};

} // namespace engine
