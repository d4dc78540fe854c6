#pragma once

#include "job.h"

namespace bake {

/// Runs jobs in parallel, through a cache of results named by their recipes that several processes may share.
class Oven {
public:
    Oven(fs::path baked, fs::path cache);

    /// Makes the baked folder hold the jobs' files and nothing else. Returns the faults, in the order of the jobs.
    std::vector<std::string> Bake(const std::vector<Job>& jobs, unsigned threads) const;

private:
    fs::path CacheEntry(const Job& job) const;
    void Deliver(const Job& job) const;
    void RemoveAllBut(const std::vector<const Job*>& delivered) const;

    fs::path baked_;
    fs::path cache_;
};

}  // namespace bake
