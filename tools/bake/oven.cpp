/*
 * Bakes in two stages: jobs whose result is missing from the cache are made there in parallel,
 * then each job without a fault is copied from the cache to the baked folder on the calling
 * thread. Whatever else lies in the baked folder is removed last.
 */
#include "oven.h"

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <thread>

namespace bake {
namespace {

/// Lets `write` fill a file of another name and then renames it, so that no reader ever sees half a file.
void WriteWhole(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    static std::atomic<int> drafts;
    // The process id and the counter keep drafts of different processes and threads apart. The
    // draft lies beside its target because a rename is atomic only within one file system.
    const fs::path draft =
        file.parent_path() / fmt::format("draft-{}-{}{}", getpid(), drafts++, file.extension().string());
    fs::create_directories(file.parent_path());
    try {
        write(draft);
        fs::rename(draft, file);
    } catch (...) {
        fs::remove(draft);
        throw;
    }
}

void InParallel(size_t count, unsigned threads, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next;
    // Declared after `next`, so the threads are joined at the end of the scope before the counter
    // they share goes away.
    std::vector<std::jthread> workers;
    while (workers.size() < threads) {
        workers.emplace_back([&] {
            // The atomic increment hands each index to one worker.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

Oven::Oven(fs::path baked, fs::path cache) : baked_(std::move(baked)), cache_(std::move(cache)) {}

std::vector<std::string> Oven::Bake(const std::vector<Job>& jobs, unsigned threads) const {
    std::vector<size_t> missing;
    for (size_t index = 0; index < jobs.size(); ++index) {
        if (!fs::exists(CacheEntry(jobs[index]))) missing.push_back(index);
    }

    // Each job has its own slot, so workers store faults without a lock and the faults keep the
    // jobs' order.
    std::vector<std::string> faults(jobs.size());
    std::atomic<size_t> done;
    InParallel(missing.size(), threads, [&](size_t turn) {
        const Job& job = jobs[missing[turn]];
        try {
            WriteWhole(CacheEntry(job), job.make);
        } catch (const std::exception& error) {
            // An exception that left the thread's function would end the program.
            faults[missing[turn]] = error.what();
        }
        fmt::print("[{}/{}] Baking {}\n", ++done, missing.size(), job.output.string());
        std::fflush(stdout);
    });

    std::vector<const Job*> delivered;
    for (size_t index = 0; index < jobs.size(); ++index) {
        if (!faults[index].empty()) continue;
        Deliver(jobs[index]);
        delivered.push_back(&jobs[index]);
    }
    // A failed job is not among the delivered, so its file from an earlier run goes too.
    RemoveAllBut(delivered);
    std::erase(faults, "");
    return faults;
}

fs::path Oven::CacheEntry(const Job& job) const {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(job.recipe.data()), job.recipe.size(), digest);
    // The extension is part of the name, so equal recipes share an entry only if their outputs end
    // alike.
    return cache_ / fmt::format("{:02x}{}", fmt::join(digest, ""), job.output.extension().string());
}

void Oven::Deliver(const Job& job) const {
    const std::string bytes = ReadFile(CacheEntry(job));
    const fs::path file = baked_ / job.output;
    // An unchanged file is left alone and keeps its modification time.
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    WriteWhole(file, [&](const fs::path& draft) { WriteFile(draft, bytes); });
}

void Oven::RemoveAllBut(const std::vector<const Job*>& delivered) const {
    std::set<fs::path> wanted;
    // Built from `baked_` just as the listing below is, so that the paths compare equal.
    for (const Job* job : delivered) wanted.insert(baked_ / job->output);
    for (const fs::path& file : FilesBelow(baked_, "")) {
        if (!wanted.contains(file)) fs::remove(file);
    }
}

}  // namespace bake
